/*
 * Times the game between its start and end signals and reports the length in minutes.
 */
#include "player/analytics/SessionService.h"

#include "base/TextFormat.h"
#include "framework/signals/FrameworkSignals.h"
#include "player/analytics/AnalyticsService.h"

namespace KGInfrastructure {

void SessionService::Initialize()
{
    Subscribe<GameStartSignal>(&SessionService::OnGameStarted);
    Subscribe<SessionEndedSignal>(&SessionService::OnSessionEnded);
}

void SessionService::OnSessionEnded()
{
    _stopwatch.Stop();
    // Milliseconds to minutes, in floating point so that fractions survive: 90,000 ms gives 1.5,
    // which is sent with two decimals.
    const double minutes = double(_stopwatch.ElapsedMilliseconds()) / 1000 / 60;
    _analyticsService->Send(AnalyticEvent::SessionEnded, {{"duration", FormatNumber(minutes, "F2")}});

    // There will be no next batch.
    _analyticsService->PushAnalytics();
}

} // namespace KGInfrastructure

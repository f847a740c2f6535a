/*
 * Changes the points and collected milestones by event id, through direct calls and in answer to
 * two signals. The signal handlers also send analytics and then ask for the state to be
 * replicated. InitializeBar hands the same data to a bar for drawing.
 */
#include "ui/progressbars/ProgressBarService.h"

#include "base/Numbers.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "ui/progressbars/ProgressBarSignals.h"
#include "ui/progressbars/view/KGProgressBar.h"

namespace KGInfrastructure {

void ProgressBarService::Initialize()
{
    Subscribe<KGMilestoneCollectedSignal>(&ProgressBarService::OnMilestoneCollected);
    Subscribe<ClearProgressBarCacheSignal>(&ProgressBarService::OnClearProgressBarCache);
}

void ProgressBarService::ClaimPoints(std::string_view eventId, int points)
{
    int& total = Data().ProgressionMap[eventId];
    // The sum stops at the limit of int instead of wrapping: 2147483600 plus 100 gives 2147483647.
    total = SaturatingAdd(total, points);
}

void ProgressBarService::ResetEvent(ProgressBarEventType eventType)
{
    Data().ProgressionMap.Erase(NameOf(eventType));
    Data().CollectedMilestones.Erase(NameOf(eventType));
}

void ProgressBarService::InitializeBar(KGProgressBar& bar, const KGProgressBarData& data) const
{
    bar.Initialize(data, Data());
}

void ProgressBarService::OnMilestoneCollected(const KGMilestoneData& milestone)
{
    // Id is the event id of the whole bar, and KGProgressBar looks for the index in this list.
    Data().CollectedMilestones[milestone.Id].push_back(milestone.Index);
    _analyticsService->Send(AnalyticEvent::MilestoneCollected,
        {{"milestone_points", milestone.Points}, {"milestone_index", milestone.Index}, {"milestone_id", milestone.Id}});
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("milestone_collected");
}

void ProgressBarService::OnClearProgressBarCache(const std::string& id)
{
    // The points stay, so chests already reached can be collected again once the bar is redrawn.
    Data().CollectedMilestones.Erase(id);
    _analyticsService->Send(AnalyticEvent::ClearProgressBar, {{"id", id}});
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("clear_progress_bar_cache");
}

} // namespace KGInfrastructure

#pragma once

#include "framework/services/KGService.h"
#include "framework/time/Stopwatch.h"

namespace KGInfrastructure {

class AnalyticsService;

struct SessionConfiguration : Configuration {};

// Tells analytics how long the game was played, from the end of loading to quitting.
class SessionService : public KGService<SessionConfiguration> {
public:
    void Initialize() override;

private:
    void OnGameStarted() { _stopwatch = Stopwatch::StartNew(); }
    void OnSessionEnded();

    Injected<AnalyticsService> _analyticsService{this};
    Stopwatch _stopwatch;
};

} // namespace KGInfrastructure

#pragma once

#include "framework/services/KGService.h"
#include "ui/progressbars/KGProgressBarData.h"
#include "ui/progressbars/ProgressBarNamespace.h"

namespace KGInfrastructure {

class AnalyticsService;
class KGProgressBar;

struct ProgressBarConfiguration : Configuration {
    RECORD(ProgressBarConfiguration);
};

// Keeps the points of each progress bar and which of its milestones have been collected. A bar on the screen does not
// follow the points: whoever changes them refreshes it.
class ProgressBarService : public KGService<ProgressBarConfiguration, ProgressBarNamespace> {
public:
    void Initialize() override;

    // These two leave it to the caller to ask for a save.
    void ClaimPoints(std::string_view eventId, int points);
    void ResetEvent(ProgressBarEventType eventType);

    void InitializeBar(KGProgressBar& bar, const KGProgressBarData& data) const;

private:
    void OnMilestoneCollected(const KGMilestoneData& milestone);
    void OnClearProgressBarCache(const std::string& id);

    Injected<AnalyticsService> _analyticsService{this};
};

} // namespace KGInfrastructure

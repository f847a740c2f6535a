#pragma once

#include "base/OrderedMap.h"
#include "player/record/INamespace.h"

#include <vector>

namespace Achievements {

struct PlayerAchievementStatusData {
    std::int64_t Progress = 0;

    // Equal to the number of targets once all are claimed.
    int CurrentTargetIndex = 0;

    // A target is reached and not claimed yet.
    bool InClaimMode = false;

    // The ids that a mission for specific ones has seen before their turn.
    std::vector<std::int64_t> MissionIdsHistory;

    RECORD(PlayerAchievementStatusData, FIELD(Progress), FIELD(CurrentTargetIndex), FIELD(InClaimMode),
        FIELD(MissionIdsHistory));
};

// The running missions event and how far the player is in each of its missions.
class AchievementNamespace : public INamespace {
public:
    int CurrentEventId() const { return _currentEventId; }
    void SetCurrentEventId(int value);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

    // By mission id.
    OrderedMap<std::string, PlayerAchievementStatusData> AchievementStatus;

private:
    int _currentEventId = 0;

    RECORD(AchievementNamespace, FIELD_AS(_currentEventId, "CurrentEventId"), FIELD(AchievementStatus));
};

} // namespace Achievements

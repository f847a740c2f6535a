#pragma once

#include "items/ItemState.h"

#include <vector>

namespace KGInfrastructure {

// The names are the event ids under which the bars are saved.
#define PROGRESS_BAR_EVENT_TYPE_VALUES(X) X(Duels) X(Achievements)
NAMED_ENUM(ProgressBarEventType, PROGRESS_BAR_EVENT_TYPE_VALUES);

struct KGMilestoneData {
    void AttachId(std::string id) { Id = std::move(id); }

    int Index = 0; // Within its bar, from 0. This is what is saved when it is collected.
    int Points = 0;
    GameSprite UncollectedSpriteId = GameSprite::None;
    GameSprite CollectedSpriteId = GameSprite::None;
    Items::ItemState Reward;
    std::string Id; // The bar's.

    RECORD(KGMilestoneData, FIELD(Index), FIELD(Points), FIELD(UncollectedSpriteId), FIELD(CollectedSpriteId),
        FIELD(Reward), FIELD(Id));
};

struct KGProgressBarData {
    // Stamps the bar and its milestones with the event id. The owner's settings do this when they are parsed.
    void AttachId(const std::string& id)
    {
        Id = id;
        for (KGMilestoneData& milestone : MilestonesData)
            milestone.AttachId(id);
    }

    int TotalPoints = 0;
    GameSprite PointsIconSpriteId = GameSprite::None;
    std::vector<KGMilestoneData> MilestonesData;
    std::string Id;

    RECORD(KGProgressBarData, FIELD(TotalPoints), FIELD(PointsIconSpriteId), FIELD(MilestonesData), FIELD(Id));
};

} // namespace KGInfrastructure

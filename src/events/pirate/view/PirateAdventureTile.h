#pragma once

#include "events/pirate/PirateConfiguration.h"
#include "ui/View.h"

namespace kit {
class FaceButton;
}

namespace KGInfrastructure {
class KGRewardView;
}

namespace Pirate::Widgets {

// One adventure: explore while a pirate is free, cancel while it runs, collect when it is over.
class PirateAdventureTile : public Node {
public:
    // Reads the player's pirates afresh on every tick, so it holds no reference into the record.
    void Initialize(const PirateAdventureConfigData& data);
    void UpdateData(std::int64_t serverTime);
    void OnActionClicked();

protected:
    void Build() override;

private:
    // The adventure's end, while it runs.
    std::optional<std::int64_t> EndTime() const;

    PirateAdventureConfigData _data;

    BOUND(Image, image);
    BOUND(Text, nameText);
    BOUND(KGRewardView, reward);
    BOUND(Slider, timerSlider);
    BOUND(Text, timeLeftText);
    BOUND(kit::FaceButton, actionButton);
    BOUND(Image, actionIcon);
};

} // namespace Pirate::Widgets

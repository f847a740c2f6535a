#pragma once

#include "ui/featureunlock/FeatureUnlockData.h"
#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {

// Celebrates something that the player has just unlocked: a feature, or an egg.
class FeatureUnlockPopUp : public IPopUp {
public:
    void Initialize(const FeatureUnlockData& data);

protected:
    void Build() override;

private:
    Element<Box> Description();

    BOUND(Text, titleText);
    BOUND(Image, image);
    BOUND(Text, nameText);
    BOUND(Box, descriptionTray);
    BOUND(Text, descriptionText);
};

} // namespace KGInfrastructure

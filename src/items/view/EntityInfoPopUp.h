#pragma once

#include "items/ItemsConfiguration.h"
#include "ui/popups/IPopUp.h"

namespace Items {

struct EntityInfoPopUpArgs {
    Items::EntityInfo EntityInfo;

    RECORD(EntityInfoPopUpArgs, FIELD(EntityInfo));
};

// Explains what a currency, a booster or a ticket is good for. Ask for it with ShowEntityInfoSignal.
class EntityInfoPopUp : public IPopUp {
public:
    void Initialize(const EntityInfoPopUpArgs& args);

protected:
    void Build() override;

private:
    BOUND(Text, nameText);
    BOUND(Text, descriptionText);
    BOUND(Image, icon);
    BOUND(Button, okButton);
};

} // namespace Items

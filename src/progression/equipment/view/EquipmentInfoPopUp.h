#pragma once

#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {
class KGRewardView;
}
namespace kit {
class Bar;
class BoxedText;
} // namespace kit

namespace Equipments {

class EquipmentHolderView;

struct EquipmentInfoPopUpArgs {
    int Id = 0; // Of a piece that the player owns.
};

// One piece: its stars, level and effects, and what can be done with it. It looks the piece up by its id each time,
// so it always shows the record as it stands.
class EquipmentInfoPopUp : public IPopUp {
public:
    void Initialize(const EquipmentInfoPopUpArgs& args);

    // All but the promotion close the pop-up; that one fills it again.
    void Equip();
    void UsePotion();
    void Remove();
    void Promote();
    void Drop();

protected:
    void Build() override;

private:
    Element<Node> Summary();
    Element<Node> Promotion();
    Element<Node> DropPanel();
    void Fill();

    int _id = 0;

    BOUND(Text, nameText);
    BOUND(EquipmentHolderView, equipmentHolder);
    BOUND(kit::BoxedText, rarityContainer);
    BOUND(Text, typeText);
    BOUND(Node, expSection);
    BOUND(kit::Bar, expSlider);
    BOUND(Text, expSliderText);
    BOUND(Text, durationText);
    BOUND(Text, descriptionText);
    BOUND(Node, promoteSection);
    BOUND(kit::Bar, promoteSlider);
    BOUND(Text, promotionSliderText);
    BOUND(Button, promoteButton);
    BOUND(KGRewardView, promotePrice);
    BOUND(Button, equipButton);
    BOUND(Button, removeButton);
    BOUND(Button, openDropPopUp);
    BOUND(Node, dropPopUp);
    BOUND(KGRewardView, dropPrize);
    BOUND(Button, dropButton);
    BOUND(Button, closeDropPopUp);
};

} // namespace Equipments

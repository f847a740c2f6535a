#pragma once

#include "progression/equipment/EquipmentInfoData.h"
#include "ui/View.h"
#include "ui/widgets/KGButton.h"

#include <array>

namespace kit {
class Tile;
}

namespace Equipments {

// One piece in its rarity frame, with its level, its stars and a red dot while it has the copies for a promotion. A
// tap opens the piece's pop-up. Empty, a slot shows a shadow of what it is for, and a cell of the bag shows nothing.
class EquipmentHolderView : public KGButton {
public:
    static constexpr float HolderSize = 184;

    // A slot for a type of equipment, or without one a cell of the bag.
    explicit EquipmentHolderView(std::optional<EquipmentType> holderType = {}, float size = HolderSize);

    // Opens nothing on a tap, for a picture of a piece in its own pop-up.
    EquipmentHolderView& Static();

    void Initialize(const EquipmentInfoData* data);
    const std::optional<EquipmentInfoData>& Data() const { return _data; }

protected:
    void Build() override;

private:
    void OnClick();
    void ShowStars(int stars);
    void HidePiece();

    std::optional<EquipmentType> _holderType;
    float _size;
    bool _static = false;
    std::optional<EquipmentInfoData> _data;
    std::array<Ref<Image>, EquipmentInfoData::MaxStars> _stars;
    Ref<Image> _shadow;

    BOUND(kit::Tile, activeHolder);
    BOUND(Node, inactiveHolder);
    BOUND(Text, levelText);
    BOUND(Text, amountText);
    BOUND(Node, starsTransform);
    BOUND(Node, redIndicator);
};

} // namespace Equipments

#pragma once

#include "progression/equipment/EquipmentInfoData.h"
#include "ui/View.h"

namespace kit {
class Tile;
}

namespace Equipments {

// A running potion, with the time that it has left.
class PotionHolderView : public Node {
public:
    PotionHolderView& Refresh(const ActivePotionData& data, std::int64_t serverTimestamp);

protected:
    void Build() override;

private:
    BOUND(kit::Tile, image);
    BOUND(Text, timer);
};

} // namespace Equipments

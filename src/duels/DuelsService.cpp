#include "duels/DuelsService.h"

#include "duels/DuelsTimespan.h"
#include "items/eggs/EggConfig.h"

namespace Duels {

bool DuelsService::DropAction(const Eggs::EggInfo& egg)
{
    if (!_data)
        return false;
    const int price = (egg.Config().ManaRequire * _data->playerDropPriceFactor).ToInt();
    if (_data->currentMana < price)
        return false;
    _data->currentMana -= price;
    return true;
}

Decimal DuelsService::DuelSpeed() const
{
    return DuelsTimespan::Speed();
}

} // namespace Duels

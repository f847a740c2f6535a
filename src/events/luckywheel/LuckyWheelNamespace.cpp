/*
 * Ties the crystal count to CrystalsBroadcastSignal: SetRedCrystals stores a new value with it,
 * and Broadcast raises it with the present one.
 */
#include "events/luckywheel/LuckyWheelNamespace.h"

#include "events/luckywheel/LuckyWheelSignals.h"

namespace LuckyWheel {

void LuckyWheelNamespace::SetRedCrystals(int value)
{
    Store<CrystalsBroadcastSignal>(_redCrystals, value);
}

void LuckyWheelNamespace::Broadcast()
{
    Raise<CrystalsBroadcastSignal>(_redCrystals);
}

void LuckyWheelNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("red_crystals", _redCrystals);
}

} // namespace LuckyWheel

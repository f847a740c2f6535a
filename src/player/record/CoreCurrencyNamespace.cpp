#include "player/record/CoreCurrencyNamespace.h"

#include "player/record/CoreCurrencySignals.h"

#include <algorithm>

namespace KGInfrastructure {

void CoreCurrencyNamespace::SetGold(double value)
{
    Store<GoldBroadcastSignal>(_gold, value);
}

void CoreCurrencyNamespace::SetSegmentedGold(int value)
{
    Store<SegmentedGoldBroadcastSignal>(_segmentedGold, value);
}

void CoreCurrencyNamespace::SetGems(std::int64_t value)
{
    Store<GemsBroadcastSignal>(_gems, value);
}

void CoreCurrencyNamespace::Broadcast()
{
    Raise<GoldBroadcastSignal>(_gold);
    Raise<GemsBroadcastSignal>(_gems);
}

// Nothing is ever paid that is not held, so a balance below zero (or not a number at all) is damage.
void CoreCurrencyNamespace::Mend()
{
    _gold = std::max(0.0, _gold);
    _segmentedGold = std::max(0, _segmentedGold);
    _gems = std::max<std::int64_t>(0, _gems);
}

void CoreCurrencyNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("gold", _gold);
    props.TryAdd("segmented_gold", _segmentedGold);
    props.TryAdd("gems", _gems);
}

} // namespace KGInfrastructure

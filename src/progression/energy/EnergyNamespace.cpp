/*
 * Passes each change of the three energy values on together with the signal that belongs to it.
 * Broadcast raises the same signals with the current values, and DecorateData adds those values to
 * a JSON object.
 */
#include "progression/energy/EnergyNamespace.h"

#include "progression/energy/EnergySignals.h"

namespace Energy {

void EnergyNamespace::SetEnergy(int value)
{
    // The value is not clamped here; a caller that must respect the maximum, as the refill does,
    // limits it first.
    Store<PlayerEnergyBroadcastSignal>(_energy, value);
}

void EnergyNamespace::SetMaxEnergy(int value)
{
    Store<PlayerMaxEnergyBroadcastSignal>(_maxEnergy, value);
}

void EnergyNamespace::SetLastReceivedEnergyTimestamp(std::int64_t value)
{
    Store<PlayerLastReceivedEnergyTimestampBroadcastSignal>(_lastReceivedEnergyTimestamp, value);
}

void EnergyNamespace::Broadcast()
{
    Raise<PlayerEnergyBroadcastSignal>(_energy);
    Raise<PlayerMaxEnergyBroadcastSignal>(_maxEnergy);
    Raise<PlayerLastReceivedEnergyTimestampBroadcastSignal>(_lastReceivedEnergyTimestamp);
}

void EnergyNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("energy", _energy);
    props.TryAdd("max_energy", _maxEnergy);
    props.TryAdd("last_received_energy_timestamp", _lastReceivedEnergyTimestamp);
}

} // namespace Energy

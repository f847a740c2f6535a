#pragma once

#include "player/record/INamespace.h"

namespace Energy {

// The energy that duels cost. Grants may lift it above its maximum.
class EnergyNamespace : public INamespace {
public:
    int Energy() const { return _energy; }
    void SetEnergy(int value);
    int MaxEnergy() const { return _maxEnergy; }
    void SetMaxEnergy(int value);

    // When the running refill began, in Unix milliseconds of server time.
    std::int64_t LastReceivedEnergyTimestamp() const { return _lastReceivedEnergyTimestamp; }
    void SetLastReceivedEnergyTimestamp(std::int64_t value);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

private:
    int _energy = 0;
    int _maxEnergy = 0;
    std::int64_t _lastReceivedEnergyTimestamp = 0;

    RECORD(EnergyNamespace, FIELD_AS(_energy, "Energy"), FIELD_AS(_maxEnergy, "MaxEnergy"),
        FIELD_AS(_lastReceivedEnergyTimestamp, "LastReceivedEnergyTimestamp"));
};

} // namespace Energy

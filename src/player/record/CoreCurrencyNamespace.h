#pragma once

#include "player/record/INamespace.h"

namespace KGInfrastructure {

// Gold, gold bags and gems. Features change them by using an ItemState, never directly.
class CoreCurrencyNamespace : public INamespace {
public:
    double Gold() const { return _gold; }
    void SetGold(double value);
    int SegmentedGold() const { return _segmentedGold; }
    void SetSegmentedGold(int value);
    std::int64_t Gems() const { return _gems; }
    void SetGems(std::int64_t value);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;
    void Mend() override;

private:
    double _gold = 0;
    int _segmentedGold = 0;
    std::int64_t _gems = 0;

    RECORD(CoreCurrencyNamespace, FIELD_AS(_gold, "Gold"), FIELD_AS(_segmentedGold, "SegmentedGold"),
        FIELD_AS(_gems, "Gems"));
};

} // namespace KGInfrastructure

#pragma once

#include "player/record/INamespace.h"

#include <vector>

namespace VIP {

// The VIP level, the points collected in all, and the premium membership.
class VIPNamespace : public INamespace {
public:
    int VIP() const { return _vip; }
    void SetVIP(int value);
    int VIPPoints() const { return _vipPoints; }
    void SetVIPPoints(int value);
    bool IsPremium() const { return _isPremium; }
    void SetIsPremium(bool value);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

    // The levels whose gift has been claimed.
    std::vector<int> ClaimedVIPRewards;

private:
    int _vip = 0;
    int _vipPoints = 0;
    bool _isPremium = false;

    RECORD(VIPNamespace, FIELD_AS(_vip, "VIP"), FIELD_AS(_vipPoints, "VIPPoints"), FIELD_AS(_isPremium, "IsPremium"),
        FIELD(ClaimedVIPRewards));
};

} // namespace VIP

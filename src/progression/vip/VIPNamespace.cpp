/*
 * Stores the VIP level, points and membership, each with its own signal, and copies them with the
 * claimed levels into a JSON object.
 */
#include "progression/vip/VIPNamespace.h"

#include "progression/vip/VIPSignals.h"

namespace VIP {

void VIPNamespace::SetVIP(int value)
{
    Store<VIPBroadcastSignal>(_vip, value);
}

void VIPNamespace::SetVIPPoints(int value)
{
    Store<VIPPointsBroadcastSignal>(_vipPoints, value);
}

void VIPNamespace::SetIsPremium(bool value)
{
    Store<PremiumBroadcastSignal>(_isPremium, value);
}

// VipService answers the points signal by raising the level where the points suffice, so a
// broadcast can itself change the level.
void VIPNamespace::Broadcast()
{
    Raise<VIPBroadcastSignal>(_vip);
    Raise<VIPPointsBroadcastSignal>(_vipPoints);
    Raise<PremiumBroadcastSignal>(_isPremium);
}

void VIPNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("vip", _vip);
    props.TryAdd("vip_points", _vipPoints);
    props.TryAdd("is_premium", _isPremium);
    props.TryAdd("claimed_vip_rewards", ToJson(ClaimedVIPRewards));
}

} // namespace VIP

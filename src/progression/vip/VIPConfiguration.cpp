/*
 * Checks the VIP lists as a whole when they are parsed, and words one level's benefits for
 * display. The check lets other code look up any configured level without meeting a list that is
 * too short.
 */
#include "progression/vip/VIPConfiguration.h"

#include "base/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace VIP {
namespace {

constexpr std::string_view BenefitColor = "2986CC";

} // namespace

void VIPConfiguration::Parse()
{
    // Only the shortest list matters: with 10 levels and sizes 10, 12 and 9, the 9 is refused.
    // Longer lists pass.
    const auto shortest = std::min({amountOfPointsToUpVIPLevel.size(), VIPRewards.size(),
        dailyRewardsPerVIPLevel.size(), VIPExtraIdleDuration.size(), VIPEffectsPerLevel.size()});
    // cmp_less compares signed with unsigned by value, so a negative number of levels does not
    // turn into a huge one.
    if (std::cmp_less(shortest, amountOfVIPLevels))
        throw std::invalid_argument("Every list by VIP level needs an entry for each level");
}

std::vector<std::string> VIPConfiguration::VIPBenefits(int level) const
{
    std::vector<std::string> lines;
    // Needed before EntryOfLevel, which would answer level 12 of 10 with the last entry.
    if (level < 1 || level > amountOfVIPLevels)
        return lines;
    for (const Items::ItemState& reward : EntryOfLevel(dailyRewardsPerVIPLevel, level))
        lines.push_back(
            fmt::format("Daily {}: <color=#{}>+{}</color>", reward.ItemName(), BenefitColor, ToInt(reward.Amount())));
    lines.push_back(fmt::format("Idle Rewards Max Duration [Hours]: <color=#{}>+{}</color>", BenefitColor,
        EntryOfLevel(VIPExtraIdleDuration, level)));
    for (const Effects::EffectData& effect : EntryOfLevel(VIPEffectsPerLevel, level))
        lines.push_back(effect.GetDescription(BenefitColor));
    return lines;
}

} // namespace VIP

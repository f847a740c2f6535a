/*
 * Opens chests by expanding them into a flat list of items. The public overloads all lead to Open,
 * which checks the nesting once and then lets Unpack and Collect call each other until no random
 * or level chest is left. The player's experience picks the table of a level chest, and nothing
 * here changes it. ClaimChest is a separate step that only shows a list it is given.
 */
#include "items/chests/ChestsService.h"

#include "base/Numbers.h"
#include "framework/random/KGProbabilityUtils.h"
#include "items/chests/view/ChestOpenedPopUp.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>

namespace Chests {
namespace {

using Items::ItemState;
using Items::ItemType;

// The result refers into the table itself, so it stays valid only as long as the table does.
const ItemState& Draw(const std::vector<WeightItem>& table)
{
    std::vector<std::pair<int, const ItemState*>> weighted;
    for (const WeightItem& entry : table)
        weighted.emplace_back(entry.Weight, &entry.Reward);
    return *KGProbabilityUtils::GetRandom(weighted);
}

} // namespace

ChestsService::Contents ChestsService::OpenChest(const ItemState& item) const
{
    return OpenChest(ToInt(item.amount), item.Metadata);
}

ChestsService::Contents ChestsService::OpenChest(int chests, const Json& metadata) const
{
    return Open(ItemType::Chest, chests, metadata);
}

ChestsService::Contents ChestsService::OpenRandomChest(const ItemState& item) const
{
    return OpenRandomChest(ToInt(item.amount), item.Metadata);
}

ChestsService::Contents ChestsService::OpenRandomChest(int chests, const Json& metadata) const
{
    return Open(ItemType::RandomChest, chests, metadata);
}

ChestsService::Contents ChestsService::OpenLevelChest(int chests, const Json& metadata) const
{
    return Open(ItemType::LevelChest, chests, metadata);
}

ChestsService::Contents ChestsService::Open(ItemType kind, int chests, const Json& metadata) const
{
    // A fixed chest within is only opened while the contents are being granted, which is too late to meet a cycle.
    const std::string id = ItemState::IdIn(metadata);
    // This must come before Unpack, whose recursion has no depth limit of its own.
    Configuration.CheckNesting(kind, id);

    Contents contents;
    Unpack(kind, chests, id, contents);
    return contents;
}

void ChestsService::Unpack(ItemType kind, int chests, std::string_view id, Contents& contents) const
{
    if (kind == ItemType::Chest) {
        const ChestData& chest = GetChestData(id);
        for (int i = 0; i < chests; ++i)
            for (const ItemState& reward : chest.Rewards)
                Collect(reward, contents);
        return;
    }

    // The at call throws when a level chest has fewer tables than the level asks for.
    const std::vector<WeightItem>& table =
        kind == ItemType::RandomChest ? GetRandomChest(id).Rewards : GetLevelChest(id).Rewards.at(GetChestLevel(id));
    // Every draw is made before any chest among them is opened.
    std::vector<const ItemState*> drawn;
    for (int i = 0; i < chests; ++i)
        drawn.push_back(&Draw(table));
    for (const ItemState* reward : drawn)
        Collect(*reward, contents);
}

// The reward's amount is the number of inner chests: a random chest with amount 3 adds three draws
// from its own table. Other rewards are cloned, so the configuration's items are not handed out
// themselves.
void ChestsService::Collect(const ItemState& reward, Contents& contents) const
{
    if (reward.Type == ItemType::RandomChest || reward.Type == ItemType::LevelChest)
        Unpack(reward.Type, ToInt(reward.amount), reward.MetadataId(), contents);
    else
        contents.push_back(reward.Clone());
}

// The level is the index of the first threshold above the experience. With thresholds 10 and 30,
// experience 9 gives level 0 and 10 gives level 1. From 30 on no threshold is ahead, and the
// result stays at the last index, 1.
int ChestsService::GetChestLevel(std::string_view id) const
{
    const std::vector<int>& thresholds = GetLevelChest(id).ExpPerLevel;
    const int xp = Data().GetChestXp(id);
    const auto ahead = std::ranges::find_if(thresholds, [xp](int threshold) { return threshold > xp; });
    return int(std::min(ahead - thresholds.begin(), std::ssize(thresholds) - 1));
}

void ChestsService::ClaimChest(Contents rewards, GameSprite chestSprite)
{
    _popUpService->Open<ChestOpenedPopUp>(ChestOpenedPopUpArgs{std::move(rewards), chestSprite});
}

} // namespace Chests

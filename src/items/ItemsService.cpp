/*
 * Routes each use of an item to the owner of its type and announces the ones that succeed.
 * Initialize builds the owner table; UseItem then asks the owner for permission, applies the item
 * and raises ItemUsedSignal, which comes back to OnItemUsed for analytics and the gem mission. The
 * other methods answer questions about holdings, settings and the worth of bags.
 */
#include "items/ItemsService.h"

#include "base/Numbers.h"
#include "duels/DuelUtils.h"
#include "duels/DuelsService.h"
#include "framework/logging/KGLogService.h"
#include "items/ItemsSignals.h"
#include "items/view/EntityInfoPopUp.h"
#include "player/analytics/AnalyticsService.h"
#include "progression/missions/AchievementSignals.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>
#include <cmath>

namespace Items {

void ItemsService::Initialize()
{
    Subscribe<ItemUsedSignal>(&ItemsService::OnItemUsed);
    Subscribe<ShowEntityInfoSignal>(&ItemsService::ShowEntityInfo);
    itemFunctions = BuildItemFunctions();
    // Has to follow the assignment above, since it checks the finished table.
    ValidateItemsFunctions();
}

// Only warns, so the game starts even with gaps. With the present table the message lists Mana,
// PirateFlag and Unknown.
void ItemsService::ValidateItemsFunctions() const
{
    std::string missing;
    for (const ItemType type : ValuesOf<ItemType>())
        if (!itemFunctions.Contains(type))
            missing += (missing.empty() ? "" : ", ") + NameOf(type);
    if (!missing.empty())
        _logService->SendLog(KGLogType::Warning, "ItemsService", "ValidateItemsFunctions",
            fmt::format("There is missing client configuration for items: \"{}\"", missing));
}

void ItemsService::UseItem(const ItemState& item)
{
    // The owner raises signals, whose handlers may replace whatever `item` refers into.
    const ItemState used = item.Clone();
    // The order matters: the owner's Use does not check the balance itself, and the signal must
    // not go out for an item that was refused.
    if (ItCanBeUse(used) && itemFunctions.At(used.Type).Use(used))
        SignalBus::Get<ItemUsedSignal>().Invoke(used);
}

bool ItemsService::ItCanBeUse(const ItemState& item) const
{
    return itemFunctions.At(item.Type).IsAvailable(item);
}

double ItemsService::GetTotalAvailable(ItemType type) const
{
    return itemFunctions.Contains(type) ? GetItemCurrencyAmount(type) : 0;
}

double ItemsService::GetItemCurrencyAmount(ItemType itemType) const
{
    return itemFunctions.At(itemType).TotalAvailable();
}

const ItemConfig* ItemsService::GetItemConfig(ItemType type) const
{
    // Searches the list itself, so the pointer holds only as long as that list is left unchanged.
    const auto config = std::ranges::find(Configuration.itemsConfig, type, &ItemConfig::Type);
    return config == Configuration.itemsConfig.end() ? nullptr : &*config;
}

double ItemsService::GetSegmented(ItemType type) const
{
    if (type != ItemType::SegmentedGold && type != ItemType::SegmentedExp)
        return 1;
    // A bag is valued as a drop of what it contains, so its worth follows the current progress at
    // each call.
    const ItemType content = type == ItemType::SegmentedGold ? ItemType::Gold : ItemType::Exp;
    return Duels::DuelUtils::ComputeDrop(content, _duelsService->Data().Progression.Progress, 1);
}

void ItemsService::ShowEntityInfo(EntityType entity)
{
    _popUpService->Open<EntityInfoPopUp>(EntityInfoPopUpArgs{Configuration.GameEntities.At(entity)});
}

void ItemsService::OnItemUsed(const ItemState& item)
{
    // Zero counts as a payment, so such an item is reported as spent.
    const bool isPayment = item.amount <= 0;
    // An amount of -0.4 truncates to negative zero, which would print as "-0"; adding 0.0 makes it
    // "0". An amount of -2.7 is sent as "-2".
    const double whole = std::trunc(item.amount) + 0.0; // The sum takes the sign off a negative zero.
    _analyticsService->Send(isPayment ? AnalyticEvent::RewardSpent : AnalyticEvent::RewardEarned,
        {{"type", item.Type}, {"amount", fmt::format("{:.0f}", whole)}});

    // The mission receives a positive count: a price of -50 gems is passed on as 50.
    if (item.Type == ItemType::Gems && isPayment)
        SignalBus::Get<Achievements::GemsSpentMissionSignal>().Invoke({ToInt(-item.amount)});
}

} // namespace Items

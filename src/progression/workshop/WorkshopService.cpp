/*
 * Runs the workshop: it sells upgrade levels, opens and closes the tab as the home mode changes,
 * and has the combat stats recomputed on each tick. A sale changes only the level and the player's
 * currency; the stats follow at the next tick, so a total read straight after a sale is still the
 * old one. Opening the tab builds the headings first and then puts a tile under each heading whose
 * condition is met.
 */
#include "progression/workshop/WorkshopService.h"

#include "base/TextFormat.h"
#include "duels/DuelUtils.h"
#include "duels/DuelsNamespace.h"
#include "events/store/StoreSignals.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/KGFormatUtils.h"
#include "items/ItemsService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/energy/EnergyNamespace.h"
#include "progression/workshop/WorkshopSignals.h"
#include "progression/workshop/view/WorkshopUpgradeTile.h"
#include "progression/workshop/view/WorkshopView.h"
#include "shell/tutorials/TutorialSignals.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeSignals.h"

#include <algorithm>

namespace Workshop {
namespace {

namespace DuelUtils = Duels::DuelUtils;

// The tab is open from the start, but is announced only after the first win.
constexpr int AnnouncedAtProgress = 2;

} // namespace

WorkshopService::WorkshopService(WorkshopView& view, Node& redIndicator) : _view(view), _redIndicator(redIndicator) {}

void WorkshopService::Initialize()
{
    Subscribe<HomeModeChangedSignal>(&WorkshopService::OnHomeModeChanged);
    Subscribe<PlayerLoggedInSignal>(&WorkshopService::OnPlayerLoggedIn);
    Subscribe<TickSignal>(&WorkshopService::Tick);
}

// The number of levels is cut to what the budget and the top level allow: 10 asked for with 4
// affordable buys 4. When nothing can be bought, the steps below still run with 0, so listeners
// hear of every press.
void WorkshopService::Upgrade(const WorkshopUpgradeConfig& config, int combo, bool repeat)
{
    const int level = Data().GetStateLevel(config.Type);
    // The amount is negative because using the item spends it.
    const auto priceOf = [&](int levels) {
        const double price = DuelUtils::FormulasMap(config.PriceFormulaType, level, levels);
        return Items::ItemState::CreateItem(config.PriceCurrency, -price);
    };

    const double budget = _itemsService->GetTotalAvailable(config.PriceCurrency);
    const int affordable = DuelUtils::ComputeUpgradeMaxCombo(config.PriceFormulaType, level, config.MaxLevel, budget);
    int bought = std::clamp(combo, 0, affordable);
    // The item itself has the last word on the exact price. If it refuses, the sale drops to none
    // rather than to one level fewer.
    if (!priceOf(bought).ItCanBeUse())
        bought = 0;

    const Items::ItemState price = priceOf(bought);
    price.Use();
    // The old level was read before this, so the analytics below can report both. The signal comes
    // later still, so its listeners find the new level.
    Data().IncreaseStateLevel(config.Type, bought);

    _analyticsService->Send(AnalyticEvent::WorkshopUpgrade,
        {{"type", NameOf(config.Type)}, {"combo", bought}, {"old_level", level},
            {"new_level", Data().GetStateLevel(config.Type)}, {"price_type", NameOf(config.PriceCurrency)},
            {"price_amount", FormatNumber(-price.amount, "F0")}});
    SignalBus::Get<WorkshopItemUpgradedSignal>().Invoke({config.Type, bought});
    if (bought > 0 && !repeat)
        SignalBus::Get<Store::ItemPurchasedSignal>().Invoke();
}

// Reads stored results and computes nothing. Energy capacity is not one of the combat stats, so it
// comes from the energy record. A type with no total gives an empty text.
std::string WorkshopService::GetTotalEffectValue(WorkshopUpgradeType type) const
{
    using enum WorkshopUpgradeType;
    using KGFormatUtils::FormatCurrency;

    const auto& stats = Player()->GetNamespace<Duels::DuelsNamespace>();
    switch (type) {
    case Attack: return FormatCurrency(stats.PVEDamage, 0);
    case PVPAttack: return FormatCurrency(stats.PVPDamage, 0);
    case Health: return FormatCurrency(stats.PVEHealth, 0);
    case PVPHealth: return FormatCurrency(stats.PVPHealth, 0);
    case GoldDrop: return FormatNumber(stats.GoldDropBonus, "F1");
    case ExpDrop: return FormatNumber(stats.ExpDropBonus, "F1");
    case EnergyCapacity: return FormatCurrency(Player()->GetNamespace<Energy::EnergyNamespace>().MaxEnergy(), 0);
    case DoubleDamage: return FormatNumber(stats.DoubleDamageChance, "F1");
    case TripleDamage: return FormatNumber(stats.TripleDamageChance, "F2");
    case Dodge: return FormatNumber(stats.DodgeChance, "F2");
    case FlagsBonus: break;
    }
    return {};
}

void WorkshopService::Tick(std::int64_t timestamp)
{
    // Ticks can come while there is no player, and then there are no stats to renew.
    if (!Player())
        return;
    // Switched off on every tick with a player, so a change made elsewhere lasts until the next
    // tick at most.
    _redIndicator->SetActive(false);
    _aggregator.Recompute(*Player(), timestamp);
}

void WorkshopService::OnPlayerLoggedIn()
{
    _featureUnlockService->Register({.Name = "Workshop",
        .Description = "Unlocks the Workshop, where you can upgrade your player damage, health and more.",
        .Sprite = GameSprite::WorkshopBadge,
        .Condition = KGCondition{KGConditionType::Progress, AnnouncedAtProgress}});
}

void WorkshopService::OnHomeModeChanged(HomeMode mode)
{
    if (mode == HomeMode::Workshop)
        OpenWorkshop();
    else
        _view->Close();
}

// Conditions of categories are checked here only, so one that is met while the tab is open gets
// its tiles at the next opening.
void WorkshopService::OpenWorkshop()
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "Workshop"}});
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(Tutorials::TutorialId::Workshop);

    // This must come before the loop, since AddTile looks for the containers that Open makes. Each
    // upgrade's category must also be in the map.
    _view->Open(Configuration.workshopCategoriesMap.Keys());
    for (const WorkshopUpgradeConfig& config : Configuration.workshopUpgradeConfigs)
        if (IsConditionMet(Configuration.workshopCategoriesMap.At(config.Category).Condition))
            _view->AddTile(config.Category).Initialize(config);
}

} // namespace Workshop

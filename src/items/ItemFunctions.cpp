/*
 * Builds the table that tells, for each item type it covers, how to apply an amount, whether that
 * amount is acceptable and how much is held. A few general kinds of owner (unlimited, balance,
 * privilege and counter) produce most entries, and types with special rules start from one of
 * these and replace single functions. Grants and prices share one path: a price is a negative
 * amount added to the holding. Applying does not check availability, so callers must ask
 * IsAvailable before Use, as ItemsService::UseItem does.
 */
#include "items/ItemFunctions.h"

#include "base/Numbers.h"
#include "duels/DuelsNamespace.h"
#include "events/luckywheel/LuckyWheelNamespace.h"
#include "events/seasonpass/SeasonPassService.h"
#include "events/treasurehunt/TreasureHuntNamespace.h"
#include "items/ItemsService.h"
#include "items/chests/ChestsService.h"
#include "items/eggs/CollectionService.h"
#include "player/liveops/LiveOpsService.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/record/KGPlayer.h"
#include "player/record/ProfileNamespace.h"
#include "progression/energy/EnergyNamespace.h"
#include "progression/equipment/EquipmentsService.h"
#include "progression/levels/LevelNamespace.h"
#include "progression/skillstree/SkillsTreeNamespace.h"
#include "progression/vip/VIPNamespace.h"
#include "social/arena/ArenaService.h"
#include "social/clans/ClanService.h"
#include "social/tournaments/TournamentService.h"
#include "social/worldboss/WorldBossNamespace.h"
#include "ui/home/HomeSignals.h"
#include "ui/notifications/NotificationService.h"

#include <stdexcept>

namespace Items {
namespace {

using Chests::ChestsService;
using Duels::DuelsNamespace;
using Equipments::EquipmentsNamespace;
using Levels::LevelNamespace;
using SeasonPass::SeasonPassNamespace;
using VIP::VIPNamespace;

// A price may exceed the holding by this much, since prices come out of floating-point formulas.
constexpr double Tolerance = 0.001f;

// Throws while no player is loaded. The closures below call this on each run and must not keep the
// reference, or they would go on changing the record of a player who has since been replaced.
template <class Partition>
Partition& Data()
{
    const KGPlayer* player = ServiceLocator::Get<ItemsService>().Player();
    if (!player)
        throw std::logic_error("No player is loaded.");
    return player->GetNamespace<Partition>();
}

// --- The kinds of owner

using Action = std::function<void(const ItemState&)>;
using Holding = std::function<double()>;

// Takes any amount.
ItemFunctionsData Unlimited(Action use, Holding holding = [] { return 0.0; })
{
    // The action returns nothing, so this wrapper reports success for it. An owner that can turn
    // an item away during use has to replace Use, as Equipment does.
    const auto accept = [use = std::move(use)](const ItemState& item) {
        use(item);
        return true;
    };
    return {accept, [](const ItemState&) { return true; }, std::move(holding)};
}

// Pays only what the holding covers.
ItemFunctionsData Balance(Action use, Holding holding)
{
    ItemFunctionsData owner = Unlimited(std::move(use), holding);
    // With 10 held, a price of -10.0005 leaves -0.0005 and passes, while -10.01 leaves -0.01 and
    // is refused.
    owner.IsAvailable = [holding](const ItemState& item) { return holding() + item.amount >= -Tolerance; };
    return owner;
}

// Is had once, whatever the amount.
ItemFunctionsData Privilege(std::function<void()> grant, std::function<bool()> isHeld)
{
    // The bool from isHeld becomes the total, so a held privilege counts as 1 and a missing one as
    // 0.
    ItemFunctionsData owner = Unlimited([grant](const ItemState&) { grant(); }, isHeld);
    owner.IsAvailable = [isHeld](const ItemState&) { return !isHeld(); };
    return owner;
}

// For integral holdings the amount is converted before the addition, so fractions do not build up,
// and the addition stops at the type's limits instead of wrapping round. Other holdings take the
// amount as it is.
template <class T>
T Sum(T held, double amount)
{
    if constexpr (std::is_integral_v<T>)
        return SaturatingAdd(held, Saturate<T>(amount));
    else
        return held + amount;
}

// For values reached through a getter and a setter. The holding is read again when the item is
// used, so the new value builds on the current one and not on the one seen when the table was
// built.
template <class Partition, class T>
ItemFunctionsData Counter(T (Partition::*get)() const, void (Partition::*set)(T))
{
    const auto held = [get] { return (Data<Partition>().*get)(); };
    return Balance([held, set](const ItemState& item) { (Data<Partition>().*set)(Sum(held(), item.amount)); }, held);
}

// The same for a plain int field, which is written directly because no setter is involved.
template <class Partition>
ItemFunctionsData Counter(int Partition::* field)
{
    const auto held = [field] { return Data<Partition>().*field; };
    return Balance([held, field](const ItemState& item) { Data<Partition>().*field = Sum(held(), item.amount); }, held);
}

// --- The owners with rules of their own

ItemFunctionsData Experience()
{
    ItemFunctionsData owner = Counter(&LevelNamespace::Exp, &LevelNamespace::SetExp);
    // Tests the very sum that Use will store, in place of the tolerance: with 100 held, -100
    // leaves 0 and passes, while -101 is refused.
    owner.IsAvailable = [](const ItemState& item) { return Sum(Data<LevelNamespace>().Exp(), item.amount) >= 0; };
    return owner;
}

// Both the total and the change go through ArenaService instead of the player's data, so the check
// and the update work on the same figure.
ItemFunctionsData ArenaTrophies()
{
    return Balance(
        [](const ItemState& item) { ServiceLocator::Get<Arena::ArenaService>().AddTrophies(ToInt(item.amount)); },
        [] { return ServiceLocator::Get<Arena::ArenaService>().Trophies(); });
}

ItemFunctionsData SeasonPassTickets()
{
    ItemFunctionsData owner = Counter(&SeasonPassNamespace::Tickets, &SeasonPassNamespace::SetTickets);
    // The capture copies the old Use before the assignment replaces it; calling owner.Use from
    // inside would not reach the counter. The refresh comes last so that it sees the new ticket
    // count.
    owner.Use = [addTickets = owner.Use](const ItemState& item) {
        addTickets(item);
        ServiceLocator::Get<SeasonPass::SeasonPassService>().RefreshState();
        return true;
    };
    return owner;
}

// The metadata's "id" picks the event. Score is refused once that event is no longer active, and
// the total stays 0 because no holding is given.
ItemFunctionsData TournamentScore()
{
    ItemFunctionsData owner = Unlimited([](const ItemState& item) {
        ServiceLocator::Get<LiveOpsService>().AddScore(item.MetadataId(), ToInt(item.amount));
    });
    owner.IsAvailable = [](const ItemState& item) {
        return ServiceLocator::Get<Tournaments::TournamentService>().IsActiveEvent(item.MetadataId());
    };
    return owner;
}

// A false result keeps UseItem from raising ItemUsedSignal, so equipment that did not fit is not
// reported as earned.
bool PutInBag(const ItemState& item)
{
    const auto& catalogue = ServiceLocator::Get<Equipments::EquipmentsService>().Configuration.AllEquipmentsAndPotions;
    if (Data<EquipmentsNamespace>().AddItem(catalogue.At(item.CatalogueId()), ToInt(item.amount)))
        return true;
    ServiceLocator::Get<NotificationService>().NotifyMessage({"Not enough space in the bag!", ToastColor::Failure});
    return false;
}

ItemFunctionsData Equipment()
{
    // The action is left empty because Use is replaced at once; calling the wrapper around an
    // empty action would throw.
    ItemFunctionsData owner = Unlimited({});
    owner.Use = PutInBag;
    return owner;
}

// Opens the chests once and passes the same contents to the home screen, the claim and UseEach, so
// what is shown matches what is granted. The contents go back through ItemState::Use, where each
// item meets its own owner's rules. Only the type Chest skips ClaimChest.
void OpenChests(const ItemState& item)
{
    auto& chests = ServiceLocator::Get<ChestsService>();
    const std::vector<ItemState> contents = chests.Open(item.Type, ToInt(item.amount), item.Metadata);
    SignalBus::Get<TriggerHomeRewardsSignal>().Invoke(contents);
    if (item.Type != ItemType::Chest)
        // The chest opens as the picture it was bought and shown with.
        chests.ClaimChest(contents, item.SpriteId());
    UseEach(contents);
}

void AddClanXP(const ItemState& item)
{
    // The result is not waited for, so the item counts as used whatever comes of the call.
    ServiceLocator::Get<Clans::ClanService>().AddClanXP(ToInt(item.amount)).Forget();
}

void AddShards(const ItemState& item)
{
    ServiceLocator::Get<Eggs::CollectionService>().ClaimShard(item.CatalogueId(), ToInt(item.amount));
}

// The "id" is read straight from JSON as a frame type, without the detour through MetadataId's
// text.
void AddAvatarFrame(const ItemState& item)
{
    Data<ProfileNamespace>().AddAvatarFrameType(ReadJson<KGAvatarFrameType>(item.Metadata.At("id")));
}

} // namespace

OrderedMap<ItemType, ItemFunctionsData> BuildItemFunctions()
{
    using Currency = CoreCurrencyNamespace;
    using Energy::EnergyNamespace;
    using LuckyWheel::LuckyWheelNamespace;
    using SkillsTree::SkillsTreeNamespace;
    using TreasureHunt::TreasureHuntNamespace;

    // A new item type needs a row here: without one, UseItem and ItCanBeUse throw for it.
    // SegmentedGold has a counter apart from Gold, whereas SegmentedExp adds directly to the same
    // experience as Exp.
    return {
        {ItemType::Gold, Counter(&Currency::Gold, &Currency::SetGold)},
        {ItemType::SegmentedGold, Counter(&Currency::SegmentedGold, &Currency::SetSegmentedGold)},
        {ItemType::Gems, Counter(&Currency::Gems, &Currency::SetGems)},
        {ItemType::Energy, Counter(&EnergyNamespace::Energy, &EnergyNamespace::SetEnergy)},
        {ItemType::Exp, Experience()},
        {ItemType::SegmentedExp, Experience()},
        {ItemType::TreasureKey, Counter(&TreasureHuntNamespace::TreasureKeys, &TreasureHuntNamespace::SetTreasureKeys)},
        {ItemType::VIPPoints, Counter(&VIPNamespace::VIPPoints, &VIPNamespace::SetVIPPoints)},
        {ItemType::ArenaTicket, Counter(&Arena::ArenaNamespace::Tickets)},
        {ItemType::ArenaTrophy, ArenaTrophies()},
        {ItemType::RedCrystal, Counter(&LuckyWheelNamespace::RedCrystals, &LuckyWheelNamespace::SetRedCrystals)},
        {ItemType::DamageBooster, Counter(&DuelsNamespace::DamageBoosters, &DuelsNamespace::SetDamageBoosters)},
        {ItemType::ExperienceBooster,
            Counter(&DuelsNamespace::ExperienceBoosters, &DuelsNamespace::SetExperienceBoosters)},
        {ItemType::ManaBooster, Counter(&DuelsNamespace::ManaBoosters, &DuelsNamespace::SetManaBoosters)},
        {ItemType::TimerBooster, Counter(&DuelsNamespace::TimerBoosters, &DuelsNamespace::SetTimerBoosters)},
        {ItemType::PremiumMembership,
            Privilege([] { Data<VIPNamespace>().SetIsPremium(true); },
                [] { return Data<VIPNamespace>().IsPremium(); })},
        {ItemType::SeasonPassPremium,
            Privilege([] { Data<SeasonPassNamespace>().GoldPassEnable = true; },
                [] { return Data<SeasonPassNamespace>().GoldPassEnable; })},
        {ItemType::Chest, Unlimited(OpenChests)},
        {ItemType::RandomChest, Unlimited(OpenChests)},
        {ItemType::LevelChest, Unlimited(OpenChests)},
        {ItemType::Equipment, Equipment()},
        {ItemType::Fragment, Counter(&EquipmentsNamespace::Fragments, &EquipmentsNamespace::SetFragments)},
        {ItemType::TournamentScore, TournamentScore()},
        {ItemType::ClanXP, Unlimited(AddClanXP)},
        {ItemType::WorldBossTicket, Counter(&WorldBoss::WorldBossNamespace::WorldBossTickets)},
        {ItemType::EggCard, Unlimited(AddShards)},
        {ItemType::SeasonPassTicket, SeasonPassTickets()},
        {ItemType::SkillPoints, Counter(&SkillsTreeNamespace::SkillPoints, &SkillsTreeNamespace::SetSkillPoints)},
        {ItemType::AvatarFrame,
            Unlimited(AddAvatarFrame, [] { return Data<ProfileNamespace>().OwnedAvatarFrameTypes.size(); })},
    };
}

} // namespace Items

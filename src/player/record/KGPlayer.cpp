/*
 * Ties the partitions of the player record together from one table. PARTITIONS is expanded three
 * times: into the members of Partitions, the entries that point at them and the fields that are
 * saved, so one line there adds a partition to all three. Lookup, analytics and mending go through
 * the entries, while JSON is read and written through the fields. Renaming a key cuts that
 * partition off from records saved under the old one, and it then starts from its defaults.
 */
#include "player/record/KGPlayer.h"

#include "duels/DuelsNamespace.h"
#include "events/dailyrewards/DailyRewardsNamespace.h"
#include "events/idlerewards/IdleRewardsNamespace.h"
#include "events/luckywheel/LuckyWheelNamespace.h"
#include "events/pirate/PirateNamespace.h"
#include "events/promotions/PromotionsNamespace.h"
#include "events/seasonpass/SeasonPassNamespace.h"
#include "events/treasurehunt/TreasureHuntNamespace.h"
#include "items/chests/ChestsNamespace.h"
#include "items/eggs/CollectionNamespace.h"
#include "player/liveops/LiveOpsNamespace.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/record/ProfileNamespace.h"
#include "progression/energy/EnergyNamespace.h"
#include "progression/equipment/EquipmentsNamespace.h"
#include "progression/factory/FactoryNamespace.h"
#include "progression/levels/LevelNamespace.h"
#include "progression/missions/AchievementNamespace.h"
#include "progression/skillstree/SkillsTreeNamespace.h"
#include "progression/statistics/StatisticsNamespace.h"
#include "progression/vip/VIPNamespace.h"
#include "progression/workshop/WorkshopNamespace.h"
#include "social/arena/ArenaNamespace.h"
#include "social/mailbox/MailBoxNamespace.h"
#include "social/tournaments/TournamentNamespace.h"
#include "social/worldboss/WorldBossNamespace.h"
#include "ui/featureunlock/FeatureUnlockNamespace.h"
#include "ui/progressbars/ProgressBarNamespace.h"

#include <algorithm>
#include <stdexcept>

namespace KGInfrastructure {

// Every partition under its JSON key, in the order in which they are saved, broadcast and reported.
// clang-format off
#define PARTITIONS(X) \
    X(ProfileNamespace, KGInfrastructure::ProfileNamespace) \
    X(AchievementNamespace, Achievements::AchievementNamespace) \
    X(ProgressBarNamespace, KGInfrastructure::ProgressBarNamespace) \
    X(VIPNamespace, VIP::VIPNamespace) \
    X(LevelNamespace, Levels::LevelNamespace) \
    X(EnergyNamespace, Energy::EnergyNamespace) \
    X(DuelsNamespace, Duels::DuelsNamespace) \
    X(TreasureHuntNamespace, TreasureHunt::TreasureHuntNamespace) \
    X(StatisticsNamespace, Statistics::StatisticsNamespace) \
    X(CoreCurrencyNamespace, KGInfrastructure::CoreCurrencyNamespace) \
    X(FactoryNamespace, Factory::FactoryNamespace) \
    X(CollectionNamespace, Eggs::CollectionNamespace) \
    X(SeasonPassNamespace, SeasonPass::SeasonPassNamespace) \
    X(WorkshopNamespace, Workshop::WorkshopNamespace) \
    X(SkillsTreeNamespace, SkillsTree::SkillsTreeNamespace) \
    X(PromotionNamespace, Promotions::PromotionsNamespace) \
    X(LiveOpsNamespace, KGInfrastructure::LiveOpsNamespace) \
    X(PirateNamespace, Pirate::PirateNamespace) \
    X(DailyRewardsNamespace, DailyRewards::DailyRewardsNamespace) \
    X(IdleRewardsNamespace, IdleRewards::IdleRewardsNamespace) \
    X(MailBoxNamespace, MailBox::MailBoxNamespace) \
    X(EquipmentsNamespace, Equipments::EquipmentsNamespace) \
    X(ArenaNamespace, Arena::ArenaNamespace) \
    X(LuckyWheelNamespace, LuckyWheel::LuckyWheelNamespace) \
    X(WorldBossNamespace, WorldBoss::WorldBossNamespace) \
    X(TournamentNamespace, Tournaments::TournamentNamespace) \
    X(FeatureUnlockNamespace, KGInfrastructure::FeatureUnlockNamespace) \
    X(ChestsNamespace, Chests::ChestsNamespace)
// clang-format on

#define AS_MEMBER(key, Type) Type key;
#define AS_FIELD(key, Type) FIELD(key),
// The address is kept twice: as void* to the concrete type, which GetNamespace<T> casts back, and
// as INamespace* for the virtual calls. Key and class name can differ, as PromotionNamespace and
// PromotionsNamespace do.
#define AS_ENTRY(key, Type) Entry{#key, TypeName<Type>(), TypeKeyOf<Type>(), &key, &key},

// The empty field only closes the list after its last comma.
struct KGPlayer::Partitions {
    // The entries hold the addresses of these members, so a Partitions has to stay where it was
    // built. Moving a KGPlayer only hands over the pointer, which keeps them valid.
    PARTITIONS(AS_MEMBER)
    const std::vector<Entry> entries{PARTITIONS(AS_ENTRY)};

    RECORD(Partitions, PARTITIONS(AS_FIELD) Field());
};

KGPlayer::KGPlayer() : _partitions(std::make_unique<Partitions>()) {}
// Defaulted here, where Partitions is complete, because the unique_ptr must be able to delete one.
// A player that was moved from has no partitions and may only be assigned to or destroyed.
KGPlayer::KGPlayer(KGPlayer&&) noexcept = default;
KGPlayer& KGPlayer::operator=(KGPlayer&&) noexcept = default;
KGPlayer::~KGPlayer() = default;

void* KGPlayer::GetNamespace(TypeKey type, std::string_view name) const
{
    // Gives partition rather than object, because the caller casts the void* back to INamespace*,
    // whose address need not equal that of the concrete type.
    if (type == TypeKeyOf<INamespace>())
        return Entries().front().partition;
    // Only the exact class matches; a base class other than INamespace ends in the throw.
    for (const Entry& entry : Entries())
        if (entry.type == type)
            return entry.object;
    throw std::out_of_range("Type not found: " + std::string(name));
}

const std::vector<KGPlayer::Entry>& KGPlayer::Entries() const
{
    return _partitions->entries;
}

void KGPlayer::DecorateData(JsonObject& props, const std::vector<std::string>& namespaces) const
{
    // Runs in table order, not in the order of the names. Where two partitions offer the same key
    // the earlier one in the table wins, a name listed twice counts once, and an unknown name is
    // ignored.
    for (const Entry& entry : Entries())
        if (std::ranges::find(namespaces, entry.typeName) != namespaces.end())
            entry.partition->DecorateData(props);
}

std::string KGPlayer::ToString() const
{
    return WriteJson(*_partitions);
}

Json KGPlayer::ToJson() const
{
    // Goes through the saved text, so the result holds what a save would, at the cost of a write
    // and a parse.
    return Json::Parse(ToString());
}

KGPlayer KGPlayer::FromJson(const Json& json, const ReadOptions& options)
{
    KGPlayer player;
    player.Read(json, options);
    return player;
}

void KGPlayer::Read(const Json& json, const ReadOptions& options)
{
    ReadJsonInto(json, *_partitions, options);
    // Mends every partition, even one the JSON did not mention. A saved Gold of -5, for example,
    // becomes 0 here. If the read throws, this step is skipped, so the record may be left both
    // half read and unmended.
    for (const Entry& entry : Entries())
        entry.partition->Mend();
}

} // namespace KGInfrastructure

/*
 * Keeps the player's eggs in step with the catalogue and turns them into two tables of bonuses. At
 * login, and when the settings change while a player is present, missing eggs are added first and
 * both tables are then rebuilt. An unlock rebuilds only the passive table, and a change of the
 * team only the active one. Each rebuild starts from an empty table, so no bonus is counted twice.
 */
#include "items/eggs/CollectionService.h"

#include "base/Numbers.h"
#include "framework/signals/FrameworkSignals.h"
#include "items/eggs/InventorySignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/worlds/WorldsSignals.h"

namespace Eggs {
namespace {

// The damage, health and drop bonuses of eggs multiply; only the three chances add up. The aggregator multiplies the
// four stat factors in and adds the rest, the drop products too, as they stand.
bool Multiplies(Effects::EffectType type)
{
    // Depends on the order of the enum: a type declared before this one multiplies, and one from
    // here on adds up.
    return type < Effects::EffectType::DoubleDamageChanceIncrease;
}

void Combine(CollectionService::Bonuses& bonuses, const Effects::EffectData& effect)
{
    // A product has to start from 1, a sum from 0. Two effects of 10 and 20 give 1.1 * 1.2 = 1.32
    // as factors, but 30 as a chance.
    if (Multiplies(effect.Type))
        bonuses.Set(effect.Type, bonuses.GetOr(effect.Type, 1) * (1 + effect.Value / 100));
    else
        bonuses[effect.Type] += effect.Value;
}

} // namespace

void CollectionService::Initialize()
{
    Subscribe<SummonedEggSignal>(&CollectionService::FetchActiveEffects);
    Subscribe<RemovedEggSignal>(&CollectionService::FetchActiveEffects);
    Subscribe<EggUnlockedSignal>(&CollectionService::OnEggUnlocked);
    Subscribe<PlayerLoggedInSignal>(&CollectionService::OnPlayerLoggedIn);
    Subscribe<GameConfigurationHasChangedSignal>(&CollectionService::OnConfigurationChanged);
}

int CollectionService::GetEggIdByName(std::string_view name, EggConfig& eggConfig) const
{
    eggConfig = Configuration.gameEggsMap.At(name);
    return eggConfig.Id;
}

const EggInfo* CollectionService::GetEggIn(const EggSlot& slot) const
{
    // The catalogue is asked as well as the record, so callers can use Config() on the result
    // without it throwing.
    if (slot.Status != EggSlotStatus::Busy || !Configuration.gameEggsByIdMap.Contains(slot.EggId))
        return nullptr;
    return Data().Eggs.Find(slot.EggId);
}

std::vector<EggInfo> CollectionService::GetTeam() const
{
    std::vector<EggInfo> team;
    for (const EggSlot& slot : Data().EggSlots)
        if (const EggInfo* egg = GetEggIn(slot))
            team.push_back(*egg);
    return team;
}

void CollectionService::ClaimShard(int id, int amount)
{
    int& shards = Data().Eggs.At(id).State.shards;
    shards = SaturatingAdd(shards, amount);
}

void CollectionService::OnPlayerLoggedIn()
{
    // An egg that is already in the record keeps its progress, which is why this can run again
    // after each change of the settings.
    for (const EggConfig& egg : Configuration.eggsByCategoryMap.At(EggType::Default))
        Data().Eggs.TryAdd(egg.Id, EggInfo(egg.Id));
    FetchPassiveEffects();
    FetchActiveEffects();
}

void CollectionService::OnConfigurationChanged()
{
    // Settings can arrive before there is a player. The login then does this work.
    if (Player())
        OnPlayerLoggedIn();
}

void CollectionService::OnEggUnlocked(const EggInfo& egg)
{
    _analyticsService->Send(AnalyticEvent::EggUnlocked,
        {{"egg_id", egg.State.id}, {"egg_name", egg.Config().Name}, {"pieces_left", egg.State.shards}});
    FetchPassiveEffects();
}

void CollectionService::FetchPassiveEffects()
{
    PassiveEffects.clear();
    for (const auto& [id, egg] : Data().Eggs)
        if (const EggConfig* config = Configuration.gameEggsByIdMap.Find(id); config && egg.State.isUnlocked)
            Combine(PassiveEffects, config->PassiveEffect);
}

void CollectionService::FetchActiveEffects()
{
    ActiveEffects.clear();
    for (const EggInfo& egg : GetTeam())
        Combine(ActiveEffects, egg.Config().ActiveEffect);
}

} // namespace Eggs

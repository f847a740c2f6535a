/*
 * Keeps the booster counts and tells the rest of the game about them. A change stores the count
 * and then sends it on that booster's signal; Broadcast sends the counts again without a change.
 * DecorateData puts the stats and the counts into the given JSON object under fixed keys.
 */
#include "duels/DuelsNamespace.h"

#include "duels/DuelsSignals.h"

#include <stdexcept>

namespace Duels {

namespace {

Signal<int>& BroadcastSignalOf(DuelBoosterType type)
{
    switch (type) {
    case DuelBoosterType::DamageBooster: return SignalBus::Get<DamageBoosterBroadcastSignal>();
    case DuelBoosterType::TimerBooster: return SignalBus::Get<TimerBoosterBroadcastSignal>();
    case DuelBoosterType::ManaBooster: return SignalBus::Get<ManaBoosterBroadcastSignal>();
    case DuelBoosterType::ExperienceBooster: return SignalBus::Get<ExperienceBoosterBroadcastSignal>();
    }
    // Reached only by a value cast from outside the enum, as each booster returns above.
    throw std::out_of_range(NameOf(type) + " is no booster.");
}

} // namespace

int DuelsNamespace::GetBoosterAmount(DuelBoosterType type) const
{
    // Without this check a value that is no booster would read as a count of 0.
    if (!EnumTableOf<DuelBoosterType>().IsDefined(static_cast<int>(type)))
        throw std::out_of_range(NameOf(type) + " is no booster.");
    return _boosters.GetOr(type);
}

int DuelsNamespace::SetBoosterAmount(DuelBoosterType type, int newValue)
{
    // Looked up first: an invalid type throws here, before the map changes.
    Signal<int>& signal = BroadcastSignalOf(type);
    _boosters.Set(type, newValue);
    signal.Invoke(newValue);
    return newValue;
}

void DuelsNamespace::Broadcast()
{
    for (const DuelBoosterType type : ValuesOf<DuelBoosterType>())
        BroadcastSignalOf(type).Invoke(GetBoosterAmount(type));
}

void DuelsNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("progression", ToJson(Progression));
    props.TryAdd("pve_damage", PVEDamage);
    props.TryAdd("pvp_damage", PVPDamage);
    props.TryAdd("pve_health", PVEHealth);
    props.TryAdd("pvp_health", PVPHealth);
    props.TryAdd("damage_boosters", DamageBoosters());
    props.TryAdd("mana_boosters", ManaBoosters());
    props.TryAdd("timer_boosters", TimerBoosters());
    props.TryAdd("experience_boosters", ExperienceBoosters());
    props.TryAdd("double_damage_chance", DoubleDamageChance);
    props.TryAdd("triple_damage_chance", TripleDamageChance);
    props.TryAdd("dodge_chance", DodgeChance);
    props.TryAdd("exp_drop_bonus", ExpDropBonus);
    props.TryAdd("gold_drop_bonus", GoldDropBonus);
}

} // namespace Duels

/*
 * Works out nine combat stats from the player's upgrade levels and from bonuses that come from
 * equipment, eggs, skills, VIP and the clan. Each run gathers the bonuses into a fresh Totals, one
 * running total per type of effect, so nothing carries over from the run before. The Stats table
 * then ties each stat to its upgrade, its formula and the one total that raises it. The sources
 * can be added in any order, but all of them must be in before the first stat is raised. A result
 * is stored only when it differs noticeably from the value already there.
 */
#include "progression/workshop/CombatStatAggregator.h"

#include "duels/DuelUtils.h"
#include "duels/DuelsNamespace.h"
#include "items/eggs/CollectionService.h"
#include "player/record/KGPlayer.h"
#include "progression/equipment/EquipmentsNamespace.h"
#include "progression/skillstree/SkillsTreeService.h"
#include "progression/vip/VipService.h"
#include "progression/workshop/WorkshopNamespace.h"
#include "social/clans/ClanService.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Workshop {
namespace {

using Duels::DuelsNamespace;
using Effects::EffectType;
using enum EffectType;
namespace DuelUtils = Duels::DuelUtils;

// A stat that moves by less than this keeps its stored value, so rounding noise between two runs
// causes no write.
constexpr double SmallestChange = 0.001f;

// Fixes the formula's type, so that the function has the two-argument shape that Stat::formula
// needs.
double ComputePVEDamage(int level, int combo)
{
    return DuelUtils::ComputeExpoUpgradeBenefit(DuelFormulaType::WorkshopDamageEffect, level, combo);
}

double ComputePVEHealth(int level, int combo)
{
    return DuelUtils::ComputeExpoUpgradeBenefit(DuelFormulaType::WorkshopHealthEffect, level, combo);
}

// A stat is what its upgrade's levels have bought, raised by the bonuses of one type.
struct Stat {
    double DuelsNamespace::* field;
    WorkshopUpgradeType upgrade;
    double (*formula)(int level, int combo);
    EffectType bonus;
};

// The number of rows also sizes the array in Totals, whose starting values are listed by hand. A
// tenth row without a starting value of its own would begin at 0, and for a multiplied type that
// would turn the whole stat into 0. The rows may stand in any order, because Raise looks a total
// up by its type.
constexpr Stat Stats[] = {
    {&DuelsNamespace::PVEDamage, WorkshopUpgradeType::Attack, ComputePVEDamage, DamageIncrease},
    {&DuelsNamespace::PVPDamage, WorkshopUpgradeType::PVPAttack, DuelUtils::ComputePVPDamage, PVPDamageIncrease},
    {&DuelsNamespace::PVEHealth, WorkshopUpgradeType::Health, ComputePVEHealth, HealthIncrease},
    {&DuelsNamespace::PVPHealth, WorkshopUpgradeType::PVPHealth, DuelUtils::ComputePVPHealth, PVPHealthIncrease},
    {&DuelsNamespace::GoldDropBonus, WorkshopUpgradeType::GoldDrop, DuelUtils::ComputeGoldDropBonus, GoldDropIncrease},
    {&DuelsNamespace::ExpDropBonus, WorkshopUpgradeType::ExpDrop, DuelUtils::ComputeExpDropBonus, ExpDropIncrease},
    {&DuelsNamespace::DoubleDamageChance, WorkshopUpgradeType::DoubleDamage, DuelUtils::ComputeDoubleDamageChance,
        DoubleDamageChanceIncrease},
    {&DuelsNamespace::TripleDamageChance, WorkshopUpgradeType::TripleDamage, DuelUtils::ComputeTripleDamageChance,
        TripleDamageChanceIncrease},
    {&DuelsNamespace::DodgeChance, WorkshopUpgradeType::Dodge, DuelUtils::ComputeDodgeChance, DodgeChanceIncrease},
};

} // namespace

// For each type of effect, a product of factors or a sum of percentage points. A type that is unknown is passed over.
class CombatStatAggregator::Totals {
public:
    // Takes a bonus as a percentage. For a multiplied type 25 becomes the factor 1.25; for a
    // summed type it stays 25 points.
    void Apply(EffectType type, double percent)
    {
        Combine(type, Effects::IsMultiplier(type) ? 1 + percent / 100 : percent);
    }

    // Takes a value that is already a factor or points. Factors compound: 1.2 and then 1.5 give
    // 1.8, not 1.7. Points add up: 5 and then 3 give 8.
    void Combine(EffectType type, double factorOrPoints)
    {
        // A negative type turns into a huge index in this cast, so the one comparison covers both
        // ends of the range.
        if (std::size_t(type) >= _totals.size())
            return;
        double& total = _totals[std::size_t(type)];
        total = Effects::IsMultiplier(type) ? total * factorOrPoints : total + factorOrPoints;
    }

    void AddToDrops(double points)
    {
        Apply(GoldDropIncrease, points);
        Apply(ExpDropIncrease, points);
    }

    // A multiplied stat counts as at least 1 before its bonuses, so they show even when the
    // formula gives less: 0.4 bought with a total of 1.5 gives 1.5. A summed stat counts as at
    // least 0, so 2.5 bought with a total of 4 gives 6.5.
    double Raise(double bought, EffectType type) const
    {
        const double total = _totals.at(std::size_t(type));
        return Effects::IsMultiplier(type) ? std::max(1.0, bought) * total : std::max(0.0, bought) + total;
    }

private:
    // In the order of EffectType. Everyone has one point of each drop bonus.
    std::array<double, std::size(Stats)> _totals{1, 1, 1, 1, 1, 1, 0, 0, 0};
};

CombatStatAggregator::CombatStatAggregator(ServiceClient* owner)
    : _collectionService(owner), _skillsTreeService(owner), _vipService(owner), _clanService(owner)
{
}

void CombatStatAggregator::Recompute(KGPlayer& player, std::int64_t now) const
{
    Totals totals;
    player.GetNamespace<Equipments::EquipmentsNamespace>().ForEachActiveEffect(
        [&totals](const Effects::EffectData& effect) { totals.Apply(effect.Type, effect.Value); });
    AddEggs(totals);
    AddSkills(totals);
    AddVIP(totals);
    AddClan(totals, now);

    const auto& workshop = player.GetNamespace<WorkshopNamespace>();
    auto& duels = player.GetNamespace<DuelsNamespace>();
    for (const Stat& stat : Stats) {
        // The formula counts from level 1 and takes the current level as the number of levels, so
        // a new player at level 1 already has one level's worth.
        const double value = totals.Raise(stat.formula(1, workshop.GetStateLevel(stat.upgrade)), stat.bonus);
        // A result that is not a number fails this comparison too, so it is not stored.
        if (std::abs(duels.*stat.field - value) >= SmallestChange)
            duels.*stat.field = value;
    }
}

void CombatStatAggregator::AddEggs(Totals& totals) const
{
    // These values are combined already, so they go to Combine. Apply would read a factor of 1.2
    // as 1.2 percent.
    for (const auto* bonuses : {&_collectionService->ActiveEffects, &_collectionService->PassiveEffects})
        for (const auto& [type, combined] : *bonuses)
            totals.Combine(type, combined);
}

// A skill's levels add up before they become a factor: 2 percent at level 10 is one factor of 1.2,
// not ten factors of 1.02.
void CombatStatAggregator::AddSkills(Totals& totals) const
{
    // A node that the catalogue has lost stays in the record, in case it returns.
    for (const auto& skill : _skillsTreeService->Data().Skills)
        if (const auto* node = _skillsTreeService->Configuration.SkillById.Find(skill.Id))
            totals.Apply(node->Effect.Type, node->Effect.Value * skill.Level);
}

void CombatStatAggregator::AddVIP(Totals& totals) const
{
    for (const Effects::EffectData& effect : _vipService->GetActiveEffects())
        totals.Apply(effect.Type, effect.Value);
    if (_vipService->Data().IsPremium())
        totals.AddToDrops(PremiumDropBonus);
}

// Without a clan, neither the abilities nor the stars add anything.
void CombatStatAggregator::AddClan(Totals& totals, std::int64_t now) const
{
    const auto clan = _clanService->GetMyClan();
    if (!clan)
        return;

    using enum Clans::ClanAbilityType;
    for (const auto& [ability, type] :
        {std::pair(PVPHealth, PVPHealthIncrease), std::pair(PVPDamage, PVPDamageIncrease),
            std::pair(PVEDamage, DamageIncrease), std::pair(PVEHealth, HealthIncrease)}) {
        // An ability's level times its percentage per level: level 5 at 2 percent gives 10, which
        // becomes a factor of 1.1 for a multiplied type.
        const Decimal percent =
            clan->Abilities.LevelOf(ability) * _clanService->Configuration.EffectPerType.At(ability);
        totals.Apply(type, percent.ToDouble());
    }
    // Stars count by the time passed in: three active ones give 30 points to each drop bonus.
    totals.AddToDrops(ClanStarDropBonus * clan->CountActiveStars(now));
}

} // namespace Workshop

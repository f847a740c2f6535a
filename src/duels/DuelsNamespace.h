#pragma once

#include "base/OrderedMap.h"
#include "duels/DuelBoosterType.h"
#include "duels/DuelProgressData.h"
#include "player/record/INamespace.h"

namespace Duels {

// The player's stage progress, boosters and combat stats. Only the workshop writes the stats; chances and bonuses are
// in percent.
class DuelsNamespace : public INamespace {
public:
    // A booster that the record does not list counts 0. Both throw for a value that is no booster.
    int GetBoosterAmount(DuelBoosterType type) const;
    int SetBoosterAmount(DuelBoosterType type, int newValue);

    int DamageBoosters() const { return GetBoosterAmount(DuelBoosterType::DamageBooster); }
    void SetDamageBoosters(int value) { SetBoosterAmount(DuelBoosterType::DamageBooster, value); }
    int TimerBoosters() const { return GetBoosterAmount(DuelBoosterType::TimerBooster); }
    void SetTimerBoosters(int value) { SetBoosterAmount(DuelBoosterType::TimerBooster, value); }
    int ManaBoosters() const { return GetBoosterAmount(DuelBoosterType::ManaBooster); }
    void SetManaBoosters(int value) { SetBoosterAmount(DuelBoosterType::ManaBooster, value); }
    int ExperienceBoosters() const { return GetBoosterAmount(DuelBoosterType::ExperienceBooster); }
    void SetExperienceBoosters(int value) { SetBoosterAmount(DuelBoosterType::ExperienceBooster, value); }

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

    DuelProgressData Progression;
    double PVPDamage = 0;
    double PVEDamage = 0;
    double PVPHealth = 0;
    double PVEHealth = 0;
    double DoubleDamageChance = 0;
    double TripleDamageChance = 0;
    double DodgeChance = 0;
    double GoldDropBonus = 0;
    double ExpDropBonus = 0;

private:
    OrderedMap<DuelBoosterType, int> _boosters;

    RECORD(DuelsNamespace, FIELD_AS(_boosters, "Boosters"), FIELD(Progression), FIELD(PVPDamage), FIELD(PVEDamage),
        FIELD(PVPHealth), FIELD(PVEHealth), FIELD(DoubleDamageChance), FIELD(TripleDamageChance), FIELD(DodgeChance),
        FIELD(GoldDropBonus), FIELD(ExpDropBonus));
};

} // namespace Duels

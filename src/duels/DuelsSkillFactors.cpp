/*
 * Applies skill signals to _data, the state of the running duel, after SubscribeSkillFactors has
 * tied each signal to its handler. A lasting skill multiplies or divides its number into a factor
 * on activation, and its deactivation does the reverse, so skills that overlap combine and may end
 * in any order. Mana surge and mana reduction instead change the mana itself once, with no handler
 * to take it back. When no duel is running _data is empty and the handlers do nothing.
 */
#include "duels/DuelsService.h"
#include "skills/SkillSignals.h"

// The duel-wide factors that skills change. Each change applies to the running duel only, once per signal.
namespace Duels {

void DuelsService::SubscribeSkillFactors()
{
    Subscribe<SummonerBlessingActivatedSignal>(&DuelsService::OnSummonerBlessingActivated);
    Subscribe<SummonerBlessingDeactivatedSignal>(&DuelsService::OnSummonerBlessingDeactivated);
    Subscribe<SummonWeaknessActivatedSignal>(&DuelsService::OnSummonWeaknessActivated);
    Subscribe<SummonWeaknessDeactivatedSignal>(&DuelsService::OnSummonWeaknessDeactivated);
    Subscribe<ManaSurgeActivatedSignal>(&DuelsService::OnManaSurgeActivated);
    Subscribe<ManaFountainActivatedSignal>(&DuelsService::OnManaFountainActivated);
    Subscribe<ManaFountainDeactivatedSignal>(&DuelsService::OnManaFountainDeactivated);
    Subscribe<ReduceEnemyManaSignal>(&DuelsService::OnReduceEnemyMana);
    Subscribe<DropDiscountActivatedSignal>(&DuelsService::OnDropDiscountActivated);
    Subscribe<DropDiscountDeactivatedSignal>(&DuelsService::OnDropDiscountDeactivated);
    Subscribe<BattleRushActivatedSignal>(&DuelsService::OnBattleRushActivated);
    Subscribe<BattleRushDeactivatedSignal>(&DuelsService::OnBattleRushDeactivated);
    Subscribe<SummonTaxActivatedSignal>(&DuelsService::OnSummonTaxActivated);
    Subscribe<SummonTaxDeactivatedSignal>(&DuelsService::OnSummonTaxDeactivated);
}

void DuelsService::OnSummonerBlessingActivated(const SummonerBlessingActivatedPayload& payload)
{
    if (_data)
        _data->HealthSummonFactor(payload.IsEnemy) *= payload.AdditionalHealth;
}

void DuelsService::OnSummonerBlessingDeactivated(const SummonerBlessingActivatedPayload& payload)
{
    // The division undoes the activation, so this signal must carry the same number. A zero cannot
    // be divided out and is skipped.
    if (_data && payload.AdditionalHealth != 0)
        _data->HealthSummonFactor(payload.IsEnemy) /= payload.AdditionalHealth;
}

void DuelsService::OnSummonWeaknessActivated(const SummonWeaknessActivatedPayload& payload)
{
    if (_data)
        _data->DamageSummonFactor(payload.IsEnemy) *= payload.AttackDecreaseFactor;
}

void DuelsService::OnSummonWeaknessDeactivated(const SummonWeaknessActivatedPayload& payload)
{
    if (_data && payload.AttackDecreaseFactor != 0)
        _data->DamageSummonFactor(payload.IsEnemy) /= payload.AttackDecreaseFactor;
}

void DuelsService::OnManaSurgeActivated(const ManaSurgeActivatedPayload& payload)
{
    if (!_data)
        return;
    // A reference into the duel's data, so the multiplication below changes the stored mana; the
    // copy in old is what the gain is measured against.
    Decimal& mana = _data->Mana(payload.IsEnemy);
    const Decimal old = mana;
    mana *= payload.Factor;
    // The change is shown for the player's mana alone: 40 with a factor of 1.5 becomes 60 and
    // shows 20 as a gain.
    if (!payload.IsEnemy)
        ShowManaChange((mana - old).ToInt(), true);
}

void DuelsService::OnManaFountainActivated(const ManaFountainActivatedPayload& payload)
{
    if (_data)
        _data->ManaGenerateFactor(payload.IsEnemy) *= payload.Factor;
}

void DuelsService::OnManaFountainDeactivated(const ManaFountainActivatedPayload& payload)
{
    if (_data && payload.Factor != 0)
        _data->ManaGenerateFactor(payload.IsEnemy) /= payload.Factor;
}

void DuelsService::OnReduceEnemyMana(const ReduceEnemyManaPayload& payload)
{
    if (!_data)
        return;
    // The payload names who used the skill, not who suffers it: the enemy as source means that the
    // player loses mana.
    const bool playerLoses = payload.Source == DuelSource::Enemy;
    Decimal& mana = _data->Mana(!playerLoses);
    const Decimal old = mana;
    mana *= 1 - payload.Percentage / 100;
    if (playerLoses)
        ShowManaChange((old - mana).ToInt(), false);
}

void DuelsService::OnDropDiscountActivated(const DropDiscountActivatedPayload& payload)
{
    // A discount is a fraction of the price: 0.2 multiplies the factor by 0.8, and a second one of
    // 0.5 brings it to 0.4.
    if (_data)
        _data->DropPriceFactor(payload.Source == DuelSource::Enemy) *= 1 - payload.Discount;
}

void DuelsService::OnDropDiscountDeactivated(const DropDiscountActivatedPayload& payload)
{
    // A discount of 1 would mean dividing by 1 - 1 = 0.
    if (_data && payload.Discount != 1)
        _data->DropPriceFactor(payload.Source == DuelSource::Enemy) /= 1 - payload.Discount;
}

void DuelsService::OnBattleRushActivated(const BattleRushActivatedPayload& payload)
{
    if (!_data)
        return;
    _data->battleSpeedFactor /= 1 + payload.SpeedFactor;
    // SyncClock has to follow the change of the factor, here and on deactivation, or it would work
    // from the old one.
    SyncClock();
}

void DuelsService::OnBattleRushDeactivated(const BattleRushActivatedPayload& payload)
{
    if (!_data)
        return;
    _data->battleSpeedFactor *= 1 + payload.SpeedFactor;
    SyncClock();
}

// The tax falls on the other side's summons.
void DuelsService::OnSummonTaxActivated(const SummonTaxActivatedPayload& payload)
{
    // A percentage, added to 1. The negated side must match in both handlers, or the tax would be
    // lifted from the wrong side.
    if (_data)
        _data->SummonPriceFactor(!payload.IsEnemy) *= 1 + payload.Tax / 100;
}

void DuelsService::OnSummonTaxDeactivated(const SummonTaxActivatedPayload& payload)
{
    if (_data)
        _data->SummonPriceFactor(!payload.IsEnemy) /= 1 + payload.Tax / 100;
}

} // namespace Duels

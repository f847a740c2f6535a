/*
 * Builds the shadow skills mostly from timed effects that change a slot's state and take the
 * change back at the end. Two helpers carry the shared parts: ListenToHits ties a handler to the
 * hits on one slot, and RandomAttacks overrides how an egg picks its target. SummonWeakness and
 * SummonTax touch no slot and announce a start and an end for a whole side, while ChaoticSwap
 * sends a signal at each tick. Handlers that run on a hit look up the slot, egg and rank anew,
 * because the board may have changed since the cast.
 */
#include "framework/random/KGRandomService.h"
#include "framework/services/ServiceLocator.h"
#include "skills/DuelSkillManager.h"
#include "skills/SkillSignals.h"

#include <memory>

// The shadow skills: tricks rather than plain damage. Copies, a veil, heals from hits, a will not to die, hits sent
// back, mana laid on empty slots, allies that strike at random, and three changes of a whole side.
namespace Duels {
namespace {

using Slot = DuelBoardSlotView;

// Both bounds belong to the range, so a count of 3 gives 0, 1 or 2. The count must be at least 1:
// for 0 the range would run from 0 to -1.
int RandomIndex(std::size_t count)
{
    return ServiceLocator::Get<KGRandomService>().RandomRange(0, int(count) - 1);
}

// Runs the handler for every hit on the slot while the effect lasts. Each activation listens on its own.
SlotEffect ListenToHits(double seconds, std::function<void(const DuelSlotReceivedDamagePayload&)> handler)
{
    // This object serves purely as the identity of one subscription. Both functions below share
    // it, which keeps its address valid and unlike any other until the effect is gone. With one
    // owner for the whole manager, the end of one activation could silence another on the same
    // slot.
    auto listener = std::make_shared<Owner>();
    return {.showView = false,
        .apply =
            [listener, handler](Slot& slot) {
                // Subscribed under the slot's own id, so hits on other slots do not reach the
                // handler. The undo has to use the same id and owner.
                SignalBus::Get<DuelSlotReceivedDamageSignal>().Subscribe(slot.uniqueId, listener.get(), handler);
            },
        .seconds = seconds,
        .undo =
            [listener](Slot& slot) {
                SignalBus::Get<DuelSlotReceivedDamageSignal>().Unsubscribe(slot.uniqueId, listener.get());
            }};
}

// Leaves out slots under another order, such as HuntMark's. Their override goes back to None when
// its time is up, which would cut short a random order laid over it.
bool AttacksByItsOwnChoice(const Slot& slot)
{
    return slot.HasEgg() && slot.overrideSTG == DuelsVulnerableEggAlgo::None;
}

SlotEffect RandomAttacks(double seconds)
{
    return DuelSkillManagerBase::TimedFlag(&Slot::overrideSTG, DuelsVulnerableEggAlgo::Random,
        DuelsVulnerableEggAlgo::None, seconds);
}

DUEL_SKILL_MANAGER(EchoClone, Team, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().initialHealthFactorPerRank, Config().initialDamageFactorPerRank);
    }
    // Asks for the whole team, empty slots included, because the skill needs one slot to copy from
    // and one to copy into.
    int Targets(int) const override { return 20; }
    bool Filter(const Slot&) const override { return true; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        std::vector<Slot*> empty, occupied;
        for (Slot* slot : targets())
            (slot->HasEgg() ? occupied : empty).push_back(slot);
        // Both kinds are needed: a full team has no room for a copy. This also keeps RandomIndex
        // from a count of 0.
        if (empty.empty() || occupied.empty())
            return;
        Slot& copied = *occupied[std::size_t(RandomIndex(occupied.size()))];
        Slot& free = *empty[std::size_t(RandomIndex(empty.size()))];
        const int rank = RankOf(source);
        // The settings hold per cents, so 60 becomes 0.6 here.
        const double health = (At(&Record::initialHealthFactorPerRank, rank) / 100).ToDouble();
        const double damage = (At(&Record::initialDamageFactorPerRank, rank) / 100).ToDouble();
        StartEffect(source, free,
            {.look = SkillLook::Veiled,
                .apply =
                    [from = Ref<Slot>(copied), health, damage](Slot& slot) {
                        // The copied egg may have died or left between the cast and this moment;
                        // the free slot then simply stays empty.
                        if (!from || !from->currentEgg)
                            return;
                        slot.Drop(from->currentEgg->Clone(), from->currentSkillChargeDuration, 0);
                        // Set after Drop, so that these figures stand over those the egg arrives
                        // with. Health comes from the start value and damage from the present one:
                        // an egg that began with 200 and has 30 left still gives a copy of 100 at
                        // 50 per cent, while a change in its damage is passed on.
                        slot.currentHP = from->startHP * health;
                        slot.currentDMG = from->currentDMG * damage;
                    },
                .seconds = 1.5,
                .binding = SkillBinding::Duel});
    }
};

// Named as it stands: the caster's own summons change, by a factor that the settings keep above 1.
DUEL_SKILL_MANAGER(SummonWeakness, External, None) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().decreaseDamageFactorPerRank, Config().decreaseHealthFactorPerRank,
            Config().durationPerRank);
    }
    bool Filter(const Slot&) const override { return false; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        const int rank = RankOf(source);
        // Both factors travel with the signal, damage before health, in the same order as in the
        // description.
        const SummonWeaknessActivatedPayload payload{source.enemySlot, At(&Record::decreaseDamageFactorPerRank, rank),
            At(&Record::decreaseHealthFactorPerRank, rank)};
        StartSideSkill<SummonWeaknessActivatedSignal, SummonWeaknessDeactivatedSignal>(source.enemySlot, Duration(rank),
            payload);
    }
};

DUEL_SKILL_MANAGER(SummonTax, External, None) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().taxPerRank, Config().durationPerRank);
    }
    bool Filter(const Slot&) const override { return false; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        const int rank = RankOf(source);
        // The payload names the caster's side, though the tax falls on the other one, so a
        // listener has to compare sides before it charges.
        const SummonTaxActivatedPayload payload{source.enemySlot, At(&Record::taxPerRank, rank)};
        StartSideSkill<SummonTaxActivatedSignal, SummonTaxDeactivatedSignal>(source.enemySlot, Duration(rank), payload);
    }
};

DUEL_SKILL_MANAGER(PhantomVeil, Enemies, Random) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().durationPerRank); }
    int Targets(int) const override { return 20; }
    bool Filter(const Slot&) const override { return true; }
    // The finder is left unused: whatever targets it would give, the veil goes on the caster
    // alone. The effect has no apply, since the skill's count on the slot is what NotVeiled and
    // its like read.
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        // Its own counter is the veil that attacks and skills look at.
        StartEffect(source, source, {.look = SkillLook::Veiled, .seconds = Duration(RankOf(source))});
    }
};

// Heals from the hits that the egg takes, not from those it deals. At a factor of 0.25, a hit of
// 80 gives back 20.
DUEL_SKILL_MANAGER(VampireStrike, Self, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().healFactorPerRank, Config().durationPerRank);
    }
    bool Filter(const Slot&) const override { return true; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        StartEffect(source, source,
            ListenToHits(Duration(RankOf(source)), [this](const DuelSlotReceivedDamagePayload& hit) {
                // A hit may have emptied the slot, and without an egg there is neither a rank to
                // read nor anyone to heal.
                if (hit.Slot && hit.Slot->currentEgg)
                    hit.Slot->HealHealth(hit.Damage * At(&Record::healFactorPerRank, RankOf(*hit.Slot)).ToDouble());
            }));
    }
};

// Sends back every hit that it takes, but never a hit that was itself sent back, so that two such eggs do not answer
// each other without end.
DUEL_SKILL_MANAGER(ThornedArmor, External, None) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().damageFactorPerRank, Config().durationPerRank);
    }
    bool Filter(const Slot& slot) const override { return !Holds(slot, Skill()); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        SlotEffect armor = ListenToHits(Duration(RankOf(source)), [this](const DuelSlotReceivedDamagePayload& hit) {
            // Comes first, so that a returned hit neither shows the shield nor is answered.
            if (hit.IsReflection || !hit.Slot)
                return;
            StartEffect(*hit.Slot, *hit.Slot, {.look = SkillLook::Shielded, .seconds = 1});
            // The shield above shows for any direct hit, but sending it back needs an egg, for the
            // rank, and a known attacker. At a factor of 2, a hit of 30 returns as 60.
            if (hit.Slot->currentEgg && hit.Attacker)
                hit.Attacker->OnBeenAttacked(*hit.Slot,
                    hit.Damage * At(&Record::damageFactorPerRank, RankOf(*hit.Slot)), DuelDamageTooltipType::Reflect);
        });
        // Ends the armor as soon as the slot is empty, so that an egg dropped there later does not
        // inherit it.
        armor.until = [](const Slot& slot) { return !slot.HasEgg(); };
        armor.binding = SkillBinding::Duel;
        StartEffect(source, source, std::move(armor));
    }
};

DUEL_SKILL_MANAGER(UndyingWill, Self, Random) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().durationPerRank); }
    bool Filter(const Slot&) const override { return true; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            // The flag is put back to false when the time is up, so from then on a hit can kill
            // the egg again.
            return TimedFlag(&Slot::isUnkillable, true, false, Duration(rank), SkillLook::Shielded);
        });
    }
};

DUEL_SKILL_MANAGER(FinalRevenge, Self, Random) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().reflectionFactorPerRank); }
    bool Filter(const Slot&) const override { return true; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The factor stays with the egg: it is not taken back, and grows with each firing.
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            // Added, not multiplied: three firings at 0.5 leave the slot's factor 1.5 higher. The
            // one second below is the time of the mark, not of the factor.
            const Decimal factor = At(&Record::reflectionFactorPerRank, rank);
            return SlotEffect{.apply = [factor](Slot& slot) { slot.diedRefelectionFactor += factor; }, .seconds = 1};
        });
    }
};

// Drains the other side's mana at once and each second, for as long as the caster lives.
DUEL_SKILL_MANAGER(ChaoticSwap, External, None) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().reduceFactorPerRank, Config().durationPerRank);
    }
    bool Filter(const Slot&) const override { return true; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        const bool isEnemy = source.enemySlot;
        // One drain at a time for each side. A second caster on the same side does nothing while
        // the first one's drain runs, but the other side has its own flag and may drain meanwhile.
        if (_activationState.Of(isEnemy))
            return;
        _activationState.Of(isEnemy) = true;
        const int rank = RankOf(source);
        const ReduceEnemyManaPayload payload{isEnemy ? DuelSource::Enemy : DuelSource::Player,
            Decimal(At(&Record::reduceFactorPerRank, rank))};
        // The payload is built once, so the rate stays that of the rank at the cast. The undo is
        // what frees the side again; without it the flag would block every later cast of that
        // side.
        StartEffect(source, source,
            {.showView = false,
                .tick = [payload](Slot&) { SignalBus::Get<ReduceEnemyManaSignal>().Invoke(payload); },
                .ticks = WholeSeconds(rank),
                .undo = [this, isEnemy](Slot&) { _activationState.Of(isEnemy) = false; }});
    }
};

DUEL_SKILL_MANAGER(ManaTrap, Team, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().slotsPerRank, Config().manaPerRank, Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::slotsPerRank, rank); }
    bool Filter(const Slot& slot) const override
    {
        // The test for a marker matters as much as the one for a trap: the undo hides the marker,
        // and would otherwise take away one that this skill did not lay.
        return !slot.HasEgg() && !Holds(slot, Skill()) && !slot.ShowsManaMarker(true);
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The marker pays the caster's side when an egg is dropped here.
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            const int mana = At(&Record::manaPerRank, rank);
            // Three ends meet in one undo: the time runs out, an egg lands, or the duel is over.
            // Bound to the duel because the slot has no egg when the trap is laid.
            return SlotEffect{.look = SkillLook::Marked,
                .apply = [mana](Slot& slot) { slot.ShowManaMarker(true, mana); },
                .seconds = Duration(rank),
                .until = [](const Slot& slot) { return slot.HasEgg(); },
                .undo = [](Slot& slot) { slot.HideManaMarker(true); },
                .binding = SkillBinding::Duel};
        });
    }
};

DUEL_SKILL_MANAGER(UnchainedFury, Team, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().slotsPerRank, Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::slotsPerRank, rank); }
    // An ally already under an override is passed over rather than given a second one, so fewer
    // slots than the rank allows may be changed.
    bool Filter(const Slot& slot) const override { return AttacksByItsOwnChoice(slot) && !Holds(slot, Skill()); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) { return RandomAttacks(Duration(rank)); });
    }
};

// Does to the whole team what UnchainedFury does to a few: the effect is the same, and the rank
// changes the time but not the number of slots.
DUEL_SKILL_MANAGER(TotalAnarchy, Team, Random) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().durationPerRank); }
    int Targets(int) const override { return 20; }
    bool Filter(const Slot& slot) const override { return AttacksByItsOwnChoice(slot) && !Holds(slot, Skill()); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) { return RandomAttacks(Duration(rank)); });
    }
};

} // namespace

// The place where a new shadow manager must be named to join the host and the registry.
void AddShadowSkills(Node& host, SkillRegistry& registry)
{
    AddSkillManagers<EchoCloneSkillManager, SummonWeaknessSkillManager, PhantomVeilSkillManager,
        VampireStrikeSkillManager, UndyingWillSkillManager, ChaoticSwapSkillManager, FinalRevengeSkillManager,
        ManaTrapSkillManager, UnchainedFurySkillManager, SummonTaxSkillManager, TotalAnarchySkillManager,
        ThornedArmorSkillManager>(host, registry);
}

} // namespace Duels

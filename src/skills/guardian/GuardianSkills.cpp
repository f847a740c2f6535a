/*
 * Builds the effects that shield, heal and strengthen slots of the caster's side, and the lock put
 * on an enemy's skill. Small helpers make the shared effects, so a skill for the caster alone and
 * one for several team slots often differ only in their targets and settings. Activate passes a
 * builder to OnEachTarget, which supplies the rank, and the resulting SlotEffect carries the
 * change and, where needed, its reversal. SummonerBlessing is the exception: it chooses no slot
 * and works through a pair of signals. BlessedGrounds is the one skill that looks for empty slots.
 */
#include "skills/DuelSkillManager.h"
#include "skills/SkillSignals.h"

// The guardian skills: they protect and heal their own side, lock an enemy's skill, and bless a side's summons.
namespace Duels {
namespace {

using Slot = DuelBoardSlotView;

// Turns a bonus in per cent into a factor: 30 gives 1.3. Taking a Decimal keeps the int lists
// exact, as 30 / 100 in whole numbers would be 0.
Decimal PercentUp(Decimal percent)
{
    return 1 + percent / 100;
}

// A share of the egg's start health, healed once.
void HealShare(Slot& slot, Decimal percent)
{
    // Measured against the start health, not the current health, so a nearly dead egg gets as much
    // as a healthy one: 10 per cent of 500 is 50 either way.
    slot.HealHealth(slot.startHP * percent.ToDouble() / 100.0);
}

// Heals once at once, and again each second, for the whole seconds of the duration.
SlotEffect Regeneration(Decimal percent, int seconds)
{
    // The tick count is the number of heals, so the total grows with the duration: 5 per cent over
    // 4 seconds is four heals, 20 per cent of the start health together.
    return {.tick = [percent](Slot& slot) { HealShare(slot, percent); }, .ticks = seconds};
}

// A shield of a share of the start health, until its time is up or it is used up. The slot's shield bar shows it, so
// it has no mark of its own.
SlotEffect Shield(Decimal percent, double seconds)
{
    // The amount is worked out when the effect is applied, from the health of the slot that
    // receives it, not the caster's. With 20 per cent, an egg of 300 gets 60 and one of 500 gets
    // 100.
    return {.showView = false,
        .apply = [percent](Slot& slot) { slot.PutExtraShield(slot.startHP * percent.ToDouble() / 100.0); },
        .seconds = seconds,
        .until = [](const Slot& slot) { return slot.currentShield <= 0; },
        .undo = [](Slot& slot) { slot.TryRemoveExtraShield(); }};
}

// False for an empty slot, tested first, and for an egg whose skill is None. The filters of
// SkillLockdown and ArcaneSeal use it so that no target is spent on an egg without a skill.
bool HasSkill(const Slot& slot)
{
    return slot.currentEgg && slot.currentEgg->Config().Skill != DuelSkill::None;
}

// Aimed at the caster itself: it raises the caster's own defence factor and changes nothing on an
// enemy.
DUEL_SKILL_MANAGER(WeakenStrike, Self, Closer) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().reduceDamagePerRank, Config().durationPerRank);
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // A setting of 25 makes the factor 1.25 for the duration. ProtectiveWinds builds the same
        // effect for team slots.
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            return TimedFactor(&Slot::defenseFactor, PercentUp(At(&Record::reduceDamagePerRank, rank)), Duration(rank),
                SkillLook::Shielded);
        });
    }
};

DUEL_SKILL_MANAGER(HealingSurge, Self, Closer) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().restorePerRank); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            const Decimal percent = At(&Record::restorePerRank, rank);
            // The heal is complete in apply. There is no undo, so the end of the 2 seconds takes
            // no health back.
            return SlotEffect{.apply = [percent](Slot& slot) { HealShare(slot, percent); }, .seconds = 2};
        });
    }
};

DUEL_SKILL_MANAGER(VitalRegeneration, Self, Closer) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().restorePerRank, Config().durationPerRank);
    }
    // A slot that holds ArcaneSeal is refused on top of the usual conditions, so the regeneration
    // does not start under a seal.
    bool Filter(const Slot& slot) const override { return UsualFilter(slot) && !Holds(slot, DuelSkill::ArcaneSeal); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // Uses WholeSeconds and not Duration because the value is a count of ticks, which must be
        // whole.
        OnEachTarget(source, targets,
            [this](Slot&, int rank) { return Regeneration(At(&Record::restorePerRank, rank), WholeSeconds(rank)); });
    }
};

DUEL_SKILL_MANAGER(AegisShield, Self, Closer) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().absorbPerRank, Config().durationPerRank);
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // GuardianEmbrace uses the same Shield helper, so a change there alters both skills.
        OnEachTarget(source, targets,
            [this](Slot&, int rank) { return Shield(At(&Record::absorbPerRank, rank), Duration(rank)); });
    }
};

DUEL_SKILL_MANAGER(SkillLockdown, Enemies, Random) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().durationPerRank); }
    bool Filter(const Slot& slot) const override { return UsualFilter(slot) && HasSkill(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // Lock and unlock come as a pair within one effect. Dropping the undo would leave the
        // skill locked after the duration.
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            // The slot's skill lock shows it.
            return SlotEffect{.showView = false,
                .apply = [](Slot& slot) { slot.LockFromUsingSkill(); },
                .seconds = Duration(rank),
                .undo = [](Slot& slot) { slot.UnlockFromUsingSkill(); }};
        });
    }
};

DUEL_SKILL_MANAGER(BlessedGrounds, Team, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().slotsPerRank, Config().initialHealthFactorPerRank, Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::slotsPerRank, rank); }
    // Turns the common condition round: the slot must have no egg. The test for this same skill
    // keeps a slot from being blessed twice, so two health bonuses do not pile up on one egg.
    bool Filter(const Slot& slot) const override
    {
        return !slot.HasEgg() && !Holds(slot, Skill()) && !Holds(slot, DuelSkill::PhantomVeil);
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            // Starts from a complete timed factor, 1.2 for a setting of 20, and then adjusts only
            // how it ends. The callbacks that set and remove the bonus stay as TimedFactor made
            // them.
            SlotEffect blessing = TimedFactor(&Slot::initialHealthBonus,
                PercentUp(At(&Record::initialHealthFactorPerRank, rank)), WholeSeconds(rank), SkillLook::Marked);
            // An empty slot has no egg whose death could end it; an egg dropped here takes the blessing and ends it.
            blessing.until = [](const Slot& slot) { return slot.HasEgg(); };
            blessing.binding = SkillBinding::Duel;
            return blessing;
        });
    }
};

DUEL_SKILL_MANAGER(EnduringFortitude, Team, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().slotsPerRank, Config().increaseHealthFactorPerRank,
            Config().decreaseDamageFactorPerRank, Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::slotsPerRank, rank); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The reduction is converted to Decimal before it is divided: 20 gives 1 - 0.2 = 0.8,
        // whereas whole numbers would give 1 and no reduction. Keep the setting below 100, since a
        // factor of 0 cannot be divided out at the end.
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            // The egg deals less for a while, and is healed once.
            SlotEffect fortitude =
                TimedFactor(&Slot::damageFactor, 1 - Decimal(At(&Record::decreaseDamageFactorPerRank, rank)) / 100,
                    WholeSeconds(rank), SkillLook::Shielded);
            const Decimal heal = At(&Record::increaseHealthFactorPerRank, rank);
            // Wraps the apply that TimedFactor made instead of replacing it. The old callback is
            // moved into the capture before the new one is assigned, and it must still be called:
            // without it the damage would not drop, though the undo would still reverse a drop.
            // That undo knows nothing of the heal, so the health gained stays.
            fortitude.apply = [factor = std::move(fortitude.apply), heal](Slot& slot) {
                factor(slot);
                HealShare(slot, heal);
            };
            return fortitude;
        });
    }
};

DUEL_SKILL_MANAGER(SummonerBlessing, External, None) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().increaseHealthFactorPerRank, Config().durationPerRank);
    }
    // No slot is accepted, since the blessing belongs to a whole side and not to a place on the
    // board.
    bool Filter(const Slot&) const override { return false; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        const int rank = RankOf(source);
        // The setting is passed on as a multiplier, so 2 means double health; running it through
        // PercentUp would make it 1.02. The duration goes both into the payload and to
        // StartSideSkill, and both take it from WholeSeconds, so the two agree.
        const SummonerBlessingActivatedPayload payload{source.enemySlot, WholeSeconds(rank),
            At(&Record::increaseHealthFactorPerRank, rank)};
        StartSideSkill<SummonerBlessingActivatedSignal, SummonerBlessingDeactivatedSignal>(source.enemySlot,
            WholeSeconds(rank), payload);
    }
};

DUEL_SKILL_MANAGER(GuardianEmbrace, Team, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().slotsPerRank, Config().absorbPerRank, Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::slotsPerRank, rank); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // Each chosen slot gets its own shield, sized by its own start health, so one being used
        // up does not end the others.
        OnEachTarget(source, targets,
            [this](Slot&, int rank) { return Shield(At(&Record::absorbPerRank, rank), Duration(rank)); });
    }
};

DUEL_SKILL_MANAGER(ProtectiveWinds, Team, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().reduceDamagePerRank, Config().durationPerRank, Config().slotsPerRank);
    }
    int Targets(int rank) const override { return At(&Record::slotsPerRank, rank); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The per cents are Decimal here, so a setting of 12.5 gives a defence factor of 1.125.
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            return TimedFactor(&Slot::defenseFactor, PercentUp(At(&Record::reduceDamagePerRank, rank)), Duration(rank),
                SkillLook::Shielded);
        });
    }
};

DUEL_SKILL_MANAGER(HealingRain, Team, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().restorePerRank, Config().durationPerRank, Config().slotsPerRank);
    }
    int Targets(int rank) const override { return At(&Record::slotsPerRank, rank); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The same heal as VitalRegeneration, on as many slots as the rank allows: 3 per cent over
        // 5 seconds gives each of them five heals, 15 per cent in all.
        OnEachTarget(source, targets,
            [this](Slot&, int rank) { return Regeneration(At(&Record::restorePerRank, rank), WholeSeconds(rank)); });
    }
};

DUEL_SKILL_MANAGER(ArcaneSeal, Team, Random) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().durationPerRank); }
    // The rank does not change the count; it only lengthens the seal.
    int Targets(int) const override { return 20; }
    // Eggs without a skill are passed over, so the seal goes only to slots that have one.
    bool Filter(const Slot& slot) const override { return UsualFilter(slot) && HasSkill(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            // The two values are what isGhost becomes at the start and at the end. Other code can
            // also recognise the seal by the skill held on the slot, as the filter of
            // VitalRegeneration does.
            return TimedFlag(&Slot::isGhost, true, false, Duration(rank), SkillLook::Shielded);
        });
    }
};

} // namespace

// The one way out of the unnamed namespace above: a manager missing from this list is compiled but
// never registered.
void AddGuardianSkills(Node& host, SkillRegistry& registry)
{
    AddSkillManagers<WeakenStrikeSkillManager, HealingSurgeSkillManager, VitalRegenerationSkillManager,
        AegisShieldSkillManager, SkillLockdownSkillManager, BlessedGroundsSkillManager, EnduringFortitudeSkillManager,
        SummonerBlessingSkillManager, GuardianEmbraceSkillManager, ProtectiveWindsSkillManager, HealingRainSkillManager,
        ArcaneSealSkillManager>(host, registry);
}

} // namespace Duels

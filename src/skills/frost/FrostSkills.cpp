/*
 * Turns per-rank settings into timed changes on board slots. In most skills Activate gives
 * OnEachTarget a function that builds one SlotEffect for a target and its rank; the apply, tick
 * and undo callbacks in that effect then do the work on the slot. Filter and Targets, where a
 * skill overrides them, decide which slots qualify and how many are wanted. The two mana skills
 * choose no slot and raise signals about the caster's side instead. AddFrostSkills hands the
 * finished managers to the registry.
 */
#include "skills/DuelSkillManager.h"
#include "skills/SkillSignals.h"

#include <algorithm>

// The frost and water skills: they freeze and slow the enemy, bind it, bite it, and grow their side's mana.
namespace Duels {
namespace {

using Slot = DuelBoardSlotView;

// Gives the part of a speed that remains: 25 per cent slower is 1 - 25 / 100 = 0.75. At 100 the
// result is 0, which could not be divided out again, and above that it turns negative. The Decimal
// parameter also matters for the int lists, since 25 / 100 in whole numbers would be 0 and nothing
// would slow.
Decimal PercentDown(Decimal percent)
{
    return 1 - percent / 100;
}

// The pointer is tested first, so an empty slot counts as not Water and Config() is never reached
// through null.
bool IsWater(const Slot& slot)
{
    return slot.currentEgg && slot.currentEgg->Config().Type == Eggs::EggType::Water;
}

// Unfreezes in three steps, the tint thawing with each. The flag is one value: the first freeze to end clears it.
SlotEffect Freeze(double seconds)
{
    // The step length is derived so that the three steps fill the whole time: a freeze of 6
    // seconds has three steps of 2. No tick callback is set, so the steps change nothing on the
    // slot's flag, which stays true until undo.
    return {.look = SkillLook::Frozen,
        .apply = [](Slot& slot) { slot.isDisable = true; },
        .ticks = 3,
        .tickSeconds = seconds / 3,
        .fades = true,
        .undo = [](Slot& slot) { slot.isDisable = false; }};
}

DUEL_SKILL_MANAGER(FrozenLock, Enemies, Random) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().durationPerRank); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) { return Freeze(Duration(rank)); });
    }
};

// Freezes just as FrozenLock does, but the rank also sets how many slots are hit, and the filter
// is its own.
DUEL_SKILL_MANAGER(AbsoluteFreeze, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().durationPerRank, Config().targetsPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    // The filter does not look at isDisable, so a slot that is already frozen still passes it.
    bool Filter(const Slot& slot) const override { return slot.HasEgg() && !Holds(slot, DuelSkill::PhantomVeil); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) { return Freeze(Duration(rank)); });
    }
};

DUEL_SKILL_MANAGER(SnowCurse, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().attackSpeedReducePerRank, Config().durationPerRank);
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The end of the slowing divides its factor out again instead of setting the speed back to
        // 1, so one slowing can end while another still runs on the same slot.
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            return TimedFactor(&Slot::attackChargeSpeedFactor, PercentDown(At(&Record::attackSpeedReducePerRank, rank)),
                Duration(rank), SkillLook::Frozen);
        });
    }
};

DUEL_SKILL_MANAGER(SnowstormTrap, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().targetsPerRank, Config().attackSpeedFactorPerRank, Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // Works on the same factor as SnowCurse, but its per cents are Decimal, so fractions
        // count: 12.5 leaves 0.875 of the attack speed.
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            return TimedFactor(&Slot::attackChargeSpeedFactor, PercentDown(At(&Record::attackSpeedFactorPerRank, rank)),
                Duration(rank), SkillLook::Frozen);
        });
    }
};

DUEL_SKILL_MANAGER(ManaSurge, External, None) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().manaGrantPerRank); }
    // No slot ever qualifies, because the skill acts on a side's mana; Activate ignores its target
    // finder for the same reason.
    bool Filter(const Slot&) const override { return false; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        // The conversion to Decimal has to come before the division. A grant of 15 gives 1.15,
        // whereas 15 / 100 in whole numbers is 0 and the factor would stay 1.
        const Decimal factor = 1 + Decimal(At(&Record::manaGrantPerRank, RankOf(source))) / 100;
        SignalBus::Get<ManaSurgeActivatedSignal>().Invoke({source.enemySlot, factor});
    }
};

DUEL_SKILL_MANAGER(ManaFountain, External, None) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().generatorFactorPerRank, Config().durationPerRank);
    }
    bool Filter(const Slot&) const override { return false; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        const int rank = RankOf(source);
        // Here the setting is already a multiplier and goes out unchanged: 1.5 means half as much
        // again, unlike ManaSurge, where the list holds per cents.
        const ManaFountainActivatedPayload payload{source.enemySlot, At(&Record::generatorFactorPerRank, rank)};
        // This skill has a duration, so it names a signal for its end as well as for its start;
        // ManaSurge raises a single one.
        StartSideSkill<ManaFountainActivatedSignal, ManaFountainDeactivatedSignal>(source.enemySlot, Duration(rank),
            payload);
    }
};

DUEL_SKILL_MANAGER(SkillDisruption, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().reduceSkillChargerFactorPerRank, Config().slotsPerRank);
    }
    int Targets(int rank) const override { return At(&Record::slotsPerRank, rank); }
    // The effect reads currentEgg without a test of its own, so the HasEgg condition must stay in
    // this filter.
    bool Filter(const Slot& slot) const override { return slot.HasEgg() && !Holds(slot, DuelSkill::PhantomVeil); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            const Decimal attacks = At(&Record::reduceSkillChargerFactorPerRank, rank);
            // The cut happens once, in apply. With no undo, the lost charge is not given back when
            // the 1.5 seconds are over. For an SPD of 2 and 3 attacks the cut is 1000 / 2 * 3 =
            // 1500, so a charge of 4000 drops to 2500.
            return SlotEffect{.apply =
                                  [attacks](Slot& slot) {
                                      // Milliseconds of charge: one attack interval is 1000 / SPD.
                                      const Decimal cut = 1000 / slot.currentEgg->SPD() * attacks;
                                      const float left = float((slot.currentSkillCharger - cut).ToDouble());
                                      // A cut larger than the charge stops at zero: 1200 less 1500
                                      // leaves 0, not -300. Both arguments are float because
                                      // std::max needs them to be of one type.
                                      slot.currentSkillCharger = Decimal(std::max(left, 0.0f));
                                  },
                .seconds = 1.5};
        });
    }
};

DUEL_SKILL_MANAGER(ChillFlow, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().slowSkillChargerFactorPerRank, Config().durationPerRank);
    }
    // The count is the same at every rank; the rank sets the strength and the length of the
    // slowing.
    int Targets(int) const override { return 20; }
    bool Filter(const Slot& slot) const override
    {
        return slot.HasEgg() && !Holds(slot, DuelSkill::PhantomVeil) && IsWater(slot);
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // Only the charging of skills slows down. The attack factor that SnowCurse changes is left
        // alone.
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            return TimedFactor(&Slot::skillChargeSpeedFactor,
                PercentDown(At(&Record::slowSkillChargerFactorPerRank, rank)), Duration(rank), SkillLook::Frozen);
        });
    }
};

DUEL_SKILL_MANAGER(IceBond, Enemies, Random) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().durationPerRank); }
    bool Filter(const Slot& slot) const override { return UsualFilter(slot) && IsWater(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The caster's slot is spared, whichever egg stands in it.
        const int spared = source.uniqueId;
        // The id is captured as a plain int, so neither callback needs the caster's slot later on.
        OnEachTarget(source, targets, [this, spared](Slot&, int rank) {
            return SlotEffect{.apply = [spared](Slot& slot) { slot.safeSlotIds.push_back(spared); },
                .seconds = Duration(rank),
                .undo =
                    [spared](Slot& slot) {
                        // Removes one entry, not every match. If two bonds from the same caster
                        // overlap, the list holds the id twice, and the end of the first leaves
                        // the other in place. The test against end() is needed because erasing
                        // end() is undefined.
                        if (auto at = std::ranges::find(slot.safeSlotIds, spared); at != slot.safeSlotIds.end())
                            slot.safeSlotIds.erase(at);
                    }};
        });
    }
};

DUEL_SKILL_MANAGER(FrostbiteStrike, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().targetsPerRank, Config().damageFactorPerRank, Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The number of ticks is the duration in whole seconds, and each tick is one hit: a factor
        // of 0.3 over 4 seconds sets up four hits of 0.3 of the caster's damage.
        OnEachTarget(source, targets, [this, &source](Slot&, int rank) {
            return SlotEffect{.look = SkillLook::Frozen,
                .tick = HitOf(source, At(&Record::damageFactorPerRank, rank).ToDouble()),
                .ticks = WholeSeconds(rank)};
        });
    }
};

DUEL_SKILL_MANAGER(GlacialEmpowerment, Team, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().skillChargerSpeedFactorPerRank, Config().targetsPerRank,
            Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // Speeds up with 1 + p / 100, so 25 gives 1.25 and 150 gives 2.5. Unlike the slowings,
        // this has no upper limit at 100, since the factor only moves away from 0.
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            return TimedFactor(&Slot::skillChargeSpeedFactor,
                1 + At(&Record::skillChargerSpeedFactorPerRank, rank) / 100, Duration(rank));
        });
    }
};

DUEL_SKILL_MANAGER(WaterSplash, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().targetsPerRank, Config().damageFactorPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    bool Filter(const Slot& slot) const override { return slot.HasEgg() && !Holds(slot, DuelSkill::PhantomVeil); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // Passes the settings list itself, not the value for one rank, and builds no SlotEffect,
        // as the splash has no duration.
        HitEachTarget(source, targets, &Record::damageFactorPerRank);
    }
};

} // namespace

// The managers sit in an unnamed namespace, so no other source file can name them. A new skill
// here takes effect only once its manager is added to this list.
void AddFrostSkills(Node& host, SkillRegistry& registry)
{
    AddSkillManagers<FrozenLockSkillManager, SnowCurseSkillManager, ManaSurgeSkillManager, SkillDisruptionSkillManager,
        ChillFlowSkillManager, IceBondSkillManager, FrostbiteStrikeSkillManager, GlacialEmpowermentSkillManager,
        SnowstormTrapSkillManager, ManaFountainSkillManager, WaterSplashSkillManager, AbsoluteFreezeSkillManager>(host,
        registry);
}

} // namespace Duels

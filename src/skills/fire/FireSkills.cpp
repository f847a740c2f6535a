/*
 * Implements the fire managers as short recipes over the shared frame: a filter says which slots
 * the board may offer, and Activate turns the targets into SlotEffects that the frame applies,
 * waits out and undoes. Single hits, burns and timed factors go through OnEachTarget, which asks
 * for the targets once. TeamBlaze and InfernoBlast ask for every fitting slot and choose among
 * them, and FireballBarrage runs a task that asks again before each shot. Steps that run after a
 * wait hold the source slot by Ref and test it first, as the slot or its egg may be gone by then.
 */
#include "duels/DuelsTask.h"
#include "framework/random/KGRandomService.h"
#include "framework/services/ServiceLocator.h"
#include "skills/DuelSkillManager.h"

#include <algorithm>

// The fire skills: hits on one enemy or several, burns, a barrage, a blast with its neighbours, scorched slots, more
// damage for a while, less for the enemy's Fire eggs, a hunter's choice of target, and copies of the caster.
namespace Duels {
namespace {

using Slot = DuelBoardSlotView;

// Unlike UsualFilter, this lets through a slot that is under the same skill already, so a second
// hit or burn may start while the first still shows its mark.
bool EggNotVeiled(const Slot& slot)
{
    return slot.HasEgg() && slot.activeSkillsCounter.GetOr(DuelSkill::PhantomVeil, 0) == 0;
}

// A hit that comes after a wait, with the source's damage of that moment. A source slot that has lost its egg by then
// ends the effect: it deals nothing more, and its mark goes at once.
std::function<void(Slot&)> LaterHit(Slot& source, double factor)
{
    // The Ref follows the slot, not the egg: if another egg stands there when the hit comes, its
    // damage is the one that counts. Throwing OperationCanceled, instead of returning, is what
    // ends the remaining ticks and waits; undo still runs.
    return [from = Ref<Slot>(source), factor](Slot& target) {
        if (!from || !from->HasEgg())
            throw OperationCanceled();
        DuelSkillManagerBase::Hit(*from, target, from->TotalDamage() * factor);
    };
}

// Burns once at once and then once a second.
SlotEffect Burn(Slot& source, double factor, int seconds, SkillBinding binding)
{
    // The ticks are the whole length of the effect, as `seconds` stays 0. With 3, the target is
    // hit at 0, 1 and 2 seconds.
    return {.look = SkillLook::Burning, .tick = LaterHit(source, factor), .ticks = seconds, .binding = binding};
}

DUEL_SKILL_MANAGER(FlameBurst, Enemies, Closer) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().damageFactorPerRank); }
    bool Filter(const Slot& slot) const override { return EggNotVeiled(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        HitEachTarget(source, targets, &Record::damageFactorPerRank);
    }
};

DUEL_SKILL_MANAGER(MeteorVolley, Enemies, Closer) {
public:
    std::string Description(int rank) const override
    {
        // The order of the lists is the numbering of the placeholders: {0} is the number of
        // targets and {1} the damage factor. Swapping them would swap the numbers in the text.
        return Describe(rank, Config().targetsPerRank, Config().damageFactorPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    bool Filter(const Slot& slot) const override { return EggNotVeiled(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        HitEachTarget(source, targets, &Record::damageFactorPerRank);
    }
};

// Differs from FlameBurst only in its record and its choice rule, which prefers higher health to
// the closer egg.
DUEL_SKILL_MANAGER(DragonWrath, Enemies, HigherHealth) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().damageFactorPerRank); }
    bool Filter(const Slot& slot) const override { return EggNotVeiled(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        HitEachTarget(source, targets, &Record::damageFactorPerRank);
    }
};

DUEL_SKILL_MANAGER(BurningCurse, Enemies, Closer) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().damageFactorPerRank, Config().durationPerRank);
    }
    bool Filter(const Slot& slot) const override { return EggNotVeiled(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this, &source](Slot&, int rank) {
            // The burn is bound to its target, so it stops with that egg. It also stops at the
            // first tick that finds the caster's slot empty.
            return Burn(source, At(&Record::damageFactorPerRank, rank).ToDouble(), WholeSeconds(rank),
                SkillBinding::Target);
        });
    }
};

DUEL_SKILL_MANAGER(ScorchedGround, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().slotsPerRank, Config().damageFactorPerRank, Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::slotsPerRank, rank); }
    bool Filter(const Slot& slot) const override
    {
        // The reverse of the usual test: only empty ground is scorched, and not twice at once,
        // since a second burn would add its ticks to the first.
        return !slot.HasEgg() && !Holds(slot, Skill()) && !Holds(slot, DuelSkill::PhantomVeil);
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The ground burns whatever egg is put on it, for as long as its caster lives.
        OnEachTarget(source, targets, [this, &source](Slot&, int rank) {
            // Bound to the source because the slot starts without an egg, and eggs may come and go
            // on it while it burns.
            return Burn(source, At(&Record::damageFactorPerRank, rank).ToDouble(), WholeSeconds(rank),
                SkillBinding::Source);
        });
    }
};

DUEL_SKILL_MANAGER(BlazingEmpowerment, Self, Closer) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().damageFactorPerRank, Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    bool Filter(const Slot& slot) const override { return EggNotVeiled(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            // A second cast during the first multiplies again: with a factor of 1.5 the slot goes
            // from 1 to 1.5 to 2.25, and each effect divides out its own 1.5 when it ends.
            return TimedFactor(&Slot::damageFactor, At(&Record::damageFactorPerRank, rank), Duration(rank),
                SkillLook::Burning);
        });
    }
};

DUEL_SKILL_MANAGER(TeamBlaze, Team, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().targetsPerRank, Config().damageFactorPerRank, Config().durationPerRank);
    }
    // Asks for every fitting slot, as Activate removes the caster and cuts the list to the rank's
    // number itself.
    int Targets(int) const override { return 20; }
    bool Filter(const Slot& slot) const override
    {
        return EggNotVeiled(slot) && !Holds(slot, DuelSkill::BlazingEmpowerment) && !Holds(slot, Skill());
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The caster always, and as many allies beside it.
        const int rank = RankOf(source);
        // The caster may be missing from this list, since the filter drops it when it is already
        // empowered. It is erased if present, so that it neither uses up an ally's place nor gets
        // the effect twice.
        std::vector<Slot*> allies = targets();
        if (auto at = std::ranges::find(allies, &source); at != allies.end())
            allies.erase(at);
        // The min keeps resize from growing the list with null pointers, and the max keeps a
        // negative entry from turning into a huge size. With four allies found and 2 at this rank,
        // two stay, and the caster makes three.
        allies.resize(std::min(allies.size(), std::size_t(std::max(At(&Record::targetsPerRank, rank), 0))));
        allies.insert(allies.begin(), &source);
        for (Slot* target : allies)
            StartEffect(source, *target,
                TimedFactor(&Slot::damageFactor, At(&Record::damageFactorPerRank, rank), Duration(rank),
                    SkillLook::Burning));
    }
};

DUEL_SKILL_MANAGER(SmotheringFlames, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().damageFactorPerRank, Config().durationPerRank);
    }
    int Targets(int) const override { return 20; }
    bool Filter(const Slot& slot) const override
    {
        // UsualFilter has to come first: it makes sure of an egg before currentEgg is read.
        return UsualFilter(slot) && slot.currentEgg->Config().Type == Eggs::EggType::Fire;
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            // Turns a per cent taken off into a multiplier: 30 gives 0.7. An entry of 100 would
            // give 0, which could not be divided out again at the end.
            return TimedFactor(&Slot::damageFactor, 1 - At(&Record::damageFactorPerRank, rank) / 100, Duration(rank),
                SkillLook::Frozen);
        });
    }
};

DUEL_SKILL_MANAGER(PredatorFocus, Self, Random) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().durationPerRank); }
    bool Filter(const Slot& slot) const override
    {
        // Refuses an egg whose choice of target is already overridden. The flag holds one value
        // and the first effect to end resets it to None, so overlapping casts would cut each other
        // short.
        return slot.HasEgg() && slot.overrideSTG == DuelsVulnerableEggAlgo::None;
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            // Nothing marks it: the egg's choice of target is what shows.
            SlotEffect focus = TimedFlag(&Slot::overrideSTG, DuelsVulnerableEggAlgo::LowerHealth,
                DuelsVulnerableEggAlgo::None, Duration(rank));
            focus.showView = false;
            return focus;
        });
    }
};

DUEL_SKILL_MANAGER(PhoenixMarch, Team, Closer) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().targetsPerRank, Config().initialHealthFactorPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    bool Filter(const Slot& slot) const override
    {
        // Copies land only in one row of a board: row 3 for enemy slots, row 0 for the others.
        return !slot.HasEgg() && !Holds(slot, DuelSkill::PhantomVeil) && slot.row == (slot.enemySlot ? 3 : 0);
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this, &source](Slot&, int rank) {
            const Decimal health = At(&Record::initialHealthFactorPerRank, rank) / 100;
            // Bound to the duel, not to the target, because the slot has no egg when the effect is
            // made. The 1.5 seconds only keep the mark up; the copy stays, as there is no undo.
            return SlotEffect{.look = SkillLook::Burning,
                .apply =
                    [from = Ref<Slot>(source), health](Slot& slot) {
                        // Without an egg to copy, nothing is dropped, though the mark still shows.
                        if (!from || !from->currentEgg)
                            return;
                        // Each slot gets its own clone. Health is written after the drop so that
                        // this value stands whatever Drop has set: 25 per cent of a start health
                        // of 400 leaves the copy with 100.
                        slot.Drop(from->currentEgg->Clone(), from->currentSkillChargeDuration, 0);
                        slot.currentHP = from->startHP * health.ToDouble();
                    },
                .seconds = 1.5,
                .binding = SkillBinding::Duel};
        });
    }
};

DUEL_SKILL_MANAGER(FireballBarrage, Enemies, Closer) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().repeatsPerRank, Config().damageFactorPerRank);
    }
    bool Filter(const Slot& slot) const override { return EggNotVeiled(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The task outlives this call, so it takes the target finder by move and the slot as a
        // Ref. The token is taken now, while the casting egg is still the one in the slot.
        ActivateAsync(Ref<Slot>(source), source.DiedToken(), std::move(targets)).Forget();
    }

private:
    // The casting egg's token: it ends when that egg dies or another takes its slot.
    Task<> ActivateAsync(Ref<Slot> source, CancellationToken castingEgg, TargetFinder targets)
    {
        // Rank, number of shots and factor are read once, before the first wait, so a change of
        // stars or settings does not alter a barrage under way. An entry of 50 gives a factor of
        // 1.5.
        const int rank = RankOf(*source);
        const int fireballs = At(&Record::repeatsPerRank, rank);
        const Decimal factor = 1 + At(&Record::damageFactorPerRank, rank) / 100;
        try {
            for (int i = 0; i < fireballs; ++i) {
                // Tested again after each wait. The token catches what the egg test cannot: a
                // different egg in the same slot, which must not carry on the barrage.
                if (!source || !source->currentEgg || castingEgg.IsCancellationRequested())
                    co_return;
                // Asking again for each shot lets the barrage move on when its first target has
                // died. A shot that finds no target is spent, and the wait follows all the same.
                const std::vector<Slot*> aimed = targets();
                if (!aimed.empty())
                    StartEffect(*source, *aimed.front(), Fireball(*source, factor));
                // Launches are half as far apart as a flight is long, so two fireballs overlap:
                // four of them start at 0, 0.5, 1 and 1.5 seconds and land at 1, 1.5, 2 and 2.5.
                co_await DuelDelay(0.5);
            }
        } catch (const OperationCanceled&) {
            // The duel ended.
        }
    }

    // Flies for a second, and deals the damage that its caster had at its launch.
    static SlotEffect Fireball(Slot& source, Decimal factor)
    {
        // Worked out before the flight and captured by value, so later changes of the caster's
        // damage do not matter. Unlike LaterHit, the landing needs only the caster's slot: a
        // fireball still strikes after its caster has died.
        const double damage = source.TotalDamage() * factor.ToDouble();
        return {.look = SkillLook::Burning,
            .seconds = 1,
            .then =
                [from = Ref<Slot>(source), damage](Slot& slot) {
                    if (from)
                        Hit(*from, slot, damage);
                },
            .thenAtEndOfFrame = true};
    }
};

DUEL_SKILL_MANAGER(InfernoBlast, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().damageFactorPerRank, Config().secondaryDamageFactorPerRank);
    }
    // The whole list is needed twice: to draw the main target from, and to find its neighbours in.
    int Targets(int) const override { return 20; }
    bool Filter(const Slot& slot) const override { return EggNotVeiled(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        const std::vector<Slot*> eggs = targets();
        if (eggs.empty())
            return;
        const int rank = RankOf(source);
        // Relies on the return above: an empty list would make the upper bound -1. With a single
        // egg both bounds are 0.
        const int drawn = ServiceLocator::Get<KGRandomService>().RandomRange(0, int(eggs.size()) - 1);
        Slot& main = *eggs[std::size_t(drawn)];
        StartEffect(source, main, DirectHit(source, At(&Record::damageFactorPerRank, rank).ToDouble()));
        for (Slot* neighbour : eggs) {
            // Adjacent means at most one row and one column away, diagonals included: an egg at
            // (1, 1) from the main target is hit, one at (0, 2) is not. The main target is itself
            // at distance zero, so it has to be left out by its address.
            const int rows = std::abs(neighbour->row - main.row);
            const int columns = std::abs(neighbour->column - main.column);
            if (neighbour == &main || rows > 1 || columns > 1)
                continue;
            // Half a second later, with the source's damage of then.
            StartEffect(source, *neighbour,
                {.look = SkillLook::Burning,
                    .seconds = 0.5,
                    .then = LaterHit(source, At(&Record::secondaryDamageFactorPerRank, rank).ToDouble()),
                    .thenSeconds = 1.5});
        }
    }
};

} // namespace

// The manager classes are local to this source file, so this list is the way they reach the screen
// and the registry; a new fire skill has to be added here as well.
void AddFireSkills(Node& host, SkillRegistry& registry)
{
    AddSkillManagers<FlameBurstSkillManager, BurningCurseSkillManager, BlazingEmpowermentSkillManager,
        SmotheringFlamesSkillManager, PhoenixMarchSkillManager, FireballBarrageSkillManager, InfernoBlastSkillManager,
        PredatorFocusSkillManager, ScorchedGroundSkillManager, MeteorVolleySkillManager, TeamBlazeSkillManager,
        DragonWrathSkillManager>(host, registry);
}

} // namespace Duels

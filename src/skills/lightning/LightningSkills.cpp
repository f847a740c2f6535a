/*
 * Turns the per-rank numbers of the settings into hits, timed marks and changes of a whole side. A
 * manager's Filter says which slots suit the skill; its Activate then hands OnEachTarget a builder
 * of effects, starts effects or a coroutine of its own, or announces the skill through a pair of
 * signals. The damaging skills share StormHit, which looks again for the caster's slot at the
 * moment of landing. Work that outlasts a call keeps slots and holders as Ref and tests them after
 * a wait, since they may be gone by then. RowStorm has to choose its row before its finder runs.
 */
#include "duels/DuelsTask.h"
#include "duels/view/DuelBoardView.h"
#include "duels/view/DuelHolderView.h"
#include "framework/random/KGRandomService.h"
#include "framework/services/ServiceLocator.h"
#include "skills/DuelSkillManager.h"
#include "skills/SkillSignals.h"

#include <algorithm>

// The lightning skills: shocks, storms on a row or at random, a strike with the power of all the own Electric eggs,
// a chain over the whole enemy board, marks that make an egg weak or a hunter, traps on empty slots, and the three
// that change the whole duel: a holder place, the price of drops and the battle's speed.
namespace Duels {
namespace {

using Slot = DuelBoardSlotView;

// An empty slot gives false before the type is read, so Thunderfall can pass this to FilterSlots
// without a test for an egg.
bool IsElectric(const Slot& slot)
{
    return slot.currentEgg && slot.currentEgg->Config().Type == Eggs::EggType::Electric;
}

// The veil is a count, not a flag: two that overlap give 2, then 1, and the slot can be chosen
// again only at 0. A slot that never had one has no entry and counts as 0.
bool NotVeiled(const Slot& slot)
{
    return slot.activeSkillsCounter.GetOr(DuelSkill::PhantomVeil, 0) == 0;
}

// A hit whose damage is reckoned when it lands; its mark stays for its time whatever becomes of the target.
SlotEffect StormHit(Ref<Slot> source, std::function<double(Slot& target)> damage, double viewSeconds)
{
    return {.apply =
                [source, damage](Slot& target) {
                    // The caster's slot is tested first, so when it is gone neither the hit nor
                    // the damage function runs. The function gets the target because Shock reckons
                    // from the target's figures.
                    if (source)
                        DuelSkillManagerBase::Hit(*source, target, damage(target));
                },
        .seconds = viewSeconds,
        .binding = SkillBinding::Duel};
}

// The form for hits that scale with the caster. TotalDamage is read on landing, not on casting, so
// a change in between counts: with a factor of 1.5, a caster that goes from 40 to 60 before the
// hit lands deals 90, not 60.
SlotEffect StormHit(Slot& source, double factor, double viewSeconds)
{
    return StormHit(
        Ref<Slot>(source),
        [from = Ref<Slot>(source), factor](Slot&) { return from ? from->TotalDamage() * factor : 0; }, viewSeconds);
}

// The caster lends only its rank and its name as the attacker. The stronger the target, the harder
// the hit: at a factor of 0.5, an egg with a total damage of 200 takes 100, whatever the caster's
// own damage is.
DUEL_SKILL_MANAGER(Shock, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().targetsPerRank, Config().damageFactorPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    bool Filter(const Slot& slot) const override { return slot.HasEgg() && NotVeiled(slot) && IsElectric(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // Its own damage turns against it.
        OnEachTarget(source, targets, [this, &source](Slot&, int rank) {
            // The factor is copied as a plain number, so the rank is settled when the effect is
            // built, while the target's damage is still read on landing.
            const double factor = At(&Record::damageFactorPerRank, rank).ToDouble();
            return StormHit(Ref<Slot>(source), [factor](Slot& target) { return target.TotalDamage() * factor; }, 1);
        });
    }
};

DUEL_SKILL_MANAGER(RowStorm, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().targetsPerRank, Config().damageFactorPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    bool Filter(const Slot& slot) const override
    {
        // The answer depends on the row that the last Activate drew, so this filter means nothing
        // for a new cast until the row has been set.
        return slot.HasEgg() && NotVeiled(slot) && slot.row == _selectedRow;
    }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // Must come before OnEachTarget, which is handed the finder: a later draw would leave the
        // targets to the row of the cast before. The draw does not look at the eggs, so it can
        // fall on a row with nobody to strike.
        _selectedRow = ServiceLocator::Get<KGRandomService>().RandomRange(0, DuelBoardView::Rows - 1);
        OnEachTarget(source, targets, [this, &source](Slot&, int rank) {
            return StormHit(source, At(&Record::damageFactorPerRank, rank).ToDouble(), 1);
        });
    }

private:
    // Kept in the manager because Filter receives nothing but the slot. It is one value for every
    // caster of this skill, and each cast overwrites it.
    int _selectedRow = 0;
};

DUEL_SKILL_MANAGER(StormSurge, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().targetsPerRank, Config().damageFactorPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    // The veil is not looked at here, unlike in Shock and RowStorm.
    bool Filter(const Slot& slot) const override { return slot.HasEgg(); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this, &source](Slot&, int rank) {
            return StormHit(source, At(&Record::damageFactorPerRank, rank).ToDouble(), 1);
        });
    }
};

// One heavy hit on the first slot that the finder returns. Its power comes from the caster's whole
// board rather than from the caster alone, so it grows with the number of Electric eggs there.
DUEL_SKILL_MANAGER(Thunderfall, Enemies, HigherHealth) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().damageFactorPerRank); }
    bool Filter(const Slot& slot) const override { return slot.HasEgg() && !slot.isGhost && NotVeiled(slot); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        const std::vector<Slot*> found = targets();
        // front() on an empty vector is undefined, so a cast without a target has to end here.
        if (found.empty())
            return;
        const double factor = At(&Record::damageFactorPerRank, RankOf(source)).ToDouble();
        // The board is summed on landing: Electric eggs of 10, 20 and 30 with a factor of 0.5 deal
        // 30, but if the last one has gone by then, 15.
        StartEffect(source, *found.front(),
            StormHit(
                Ref<Slot>(source),
                [from = Ref<Slot>(source), factor](
                    Slot&) { return from ? GetTotalLightningEggsDamage(*from->currentBoard) * factor : 0; },
                1.5));
    }

    // A board without Electric eggs gives 0. The caster adds to the sum only if it is Electric
    // itself.
    static double GetTotalLightningEggsDamage(const DuelBoardView& board)
    {
        double total = 0;
        for (const Slot* slot : board.FilterSlots(IsElectric))
            total += slot->TotalDamage();
        return total;
    }
};

DUEL_SKILL_MANAGER(LightningChain, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().lessDamageFactorPerRank, Config().damageFactorPerRank);
    }
    // Together with a Filter that passes everything, this asks for empty slots too. They take up a
    // hop like any other, so a gap on the board does not change the timing or strength of the hops
    // behind it.
    int Targets(int) const override { return 20; }
    bool Filter(const Slot&) const override { return true; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // The finder is moved and the slot wrapped in a Ref because the coroutine goes on after
        // Activate has returned. Its parameters live in its own frame, where a plain reference
        // could dangle.
        ActivateAsync(Ref<Slot>(source), std::move(targets)).Forget();
    }

    // A serpentine from the enemy's back row to the front, one hop each twentieth of a second.
    static int GetSlotWeight(int row, int column) { return row * 10 + (row % 2 == 1 ? column : 5 - column); }

private:
    Task<> ActivateAsync(Ref<Slot> source, TargetFinder targets)
    {
        std::vector<Slot*> path = targets();
        // Highest weight first. Row 3 runs from column 4 (34) down to column 0 (30), row 2 goes on
        // at column 0 (25) up to column 4 (21), and row 1 starts at column 4 (14), so the chain
        // passes to the next row in the same column.
        std::ranges::stable_sort(path, [](const Slot* a, const Slot* b) {
            return GetSlotWeight(a->row, a->column) > GetSlotWeight(b->row, b->column);
        });
        // Raw pointers will do for sorting, but not across the waits below, during which a slot
        // may be destroyed.
        std::vector<Ref<Slot>> hops(path.begin(), path.end());
        try {
            for (std::size_t hop = 0; hop < hops.size(); ++hop) {
                if (source && hops[hop])
                    StartEffect(*source, *hops[hop], Hop(*source, int(hop)));
                // The wait stands outside the test, so a lost slot costs its hop but the rhythm
                // stays. Twenty hops take one second in all.
                co_await DuelDelay(0.05);
            }
        } catch (const OperationCanceled&) {
            // The duel ended.
        }
    }

    // Hop k deals k x (1 - less / 100) of the hit: the first deals nothing. It needs a caster still in its slot.
    SlotEffect Hop(Slot& source, int hop) const
    {
        // Without an egg there is no rank or damage to read, so this hop gets an effect that does
        // nothing. The chain itself goes on, and a later hop tests again.
        if (!source.currentEgg)
            return {};
        const int rank = RankOf(source);
        // With 20 per cent less, hop 3 has a step of 3 x 0.8 = 2.4. A caster of 50 damage and a
        // factor of 0.5 then deals 50 x 0.5 x 2.4 = 60.
        const Decimal step = hop * (1 - At(&Record::lessDamageFactorPerRank, rank) / 100);
        // Fixed when the hop starts, not when it lands as in the other storms. Since every hop
        // reckons anew, a change of the caster's damage in mid-chain shows from the next hop on.
        const double damage =
            source.TotalDamage() * At(&Record::damageFactorPerRank, rank).ToDouble() * step.ToDouble();
        return StormHit(Ref<Slot>(source), [damage](Slot&) { return damage; }, 0.5);
    }
};

DUEL_SKILL_MANAGER(ChargedWeakness, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().extraDamagePerRank, Config().durationPerRank);
    }
    bool Filter(const Slot& slot) const override { return slot.HasEgg() && !Holds(slot, Skill()); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // Copied while the caster is surely at hand: apply and undo must name the same type even
        // if another egg stands in the caster's slot by the end.
        const Eggs::EggType type = source.currentEgg->Config().Type;
        OnEachTarget(source, targets, [this, type](Slot&, int rank) {
            const Decimal factor = At(&Record::extraDamagePerRank, rank);
            // Multiplied in and divided out, rather than saved and restored, so that other changes
            // made meanwhile survive: 2 becomes 3 at a factor of 1.5, and dividing brings back 2.
            // A factor of 0 could not be undone, hence the bound in the settings.
            return SlotEffect{.look = SkillLook::Marked,
                .apply = [type, factor](Slot& slot) { slot.extraDamageByAttckerEggType[type] *= factor; },
                .seconds = Duration(rank),
                .undo = [type, factor](Slot& slot) { slot.extraDamageByAttckerEggType[type] /= factor; }};
        });
    }
};

DUEL_SKILL_MANAGER(HuntMark, Self, Random) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().durationPerRank); }
    bool Filter(const Slot&) const override { return true; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        OnEachTarget(source, targets, [this](Slot&, int rank) {
            SlotEffect mark = TimedFlag(&Slot::overrideSTG, DuelsVulnerableEggAlgo::HigherDamage,
                DuelsVulnerableEggAlgo::None, Duration(rank));
            // TimedFlag returns a finished effect, so its look is switched off afterwards on this
            // copy.
            mark.showView = false;
            return mark;
        });
    }
};

// A trap waits on an empty slot for the next egg, then holds that egg for its time.
DUEL_SKILL_MANAGER(StormTrap, Enemies, Random) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().targetsPerRank, Config().durationPerRank);
    }
    int Targets(int rank) const override { return At(&Record::targetsPerRank, rank); }
    bool Filter(const Slot& slot) const override { return !slot.HasEgg() && !Holds(slot, Skill()); }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder targets) override
    {
        // A task for each slot, since the wait for an egg has no set length and each trap springs
        // at its own time.
        for (Slot* target : targets())
            ManualSkill(Ref<Slot>(source), Ref<Slot>(*target)).Forget();
    }

private:
    Task<> ManualSkill(Ref<Slot> source, Ref<Slot> target)
    {
        Ref<SkillEffectView> view(SkillEffectView::Show(*target, SkillIcon(), VisualPriority(), SkillLook::Marked));
        // No SlotEffect runs for the trap, so it keeps the count itself: up here, down once in the
        // guard.
        ++target->activeSkillsCounter[Skill()];
        bool sprung = false;
        // Runs on every way out, the cancelled wait included. It holds view and sprung by
        // reference because both change later, so they must be declared before it to outlive it.
        // The slot is tested before it is touched, and isDisable is cleared only if this trap set
        // it, so a trap that never sprang leaves the flag alone.
        const ScopeGuard closing([this, target, &view, &sprung] {
            if (view)
                view->Destroy();
            if (!target)
                return;
            if (sprung)
                target->isDisable = false;
            --target->activeSkillsCounter[Skill()];
        });
        try {
            // No time limit: the trap lies until an egg comes or the duel ends. A lost slot also
            // ends the wait, or the task would hang on it.
            co_await DuelUntil([target] { return !target || target->HasEgg(); });
            // The length of the hold comes from the rank of the egg in the caster's slot at this
            // moment. If that slot is empty, the trap is used up without holding anyone.
            if (!target || !source || !source->currentEgg)
                co_return;
            view->Destroy();
            sprung = true;
            target->isDisable = true;
            view =
                Ref<SkillEffectView>(SkillEffectView::Show(*target, SkillIcon(), VisualPriority(), SkillLook::Frozen));
            co_await DuelDelay(Duration(RankOf(*source)));
        } catch (const OperationCanceled&) {
            // The duel ended.
        }
    }
};

DUEL_SKILL_MANAGER(SummonExpansion, External, None) {
public:
    std::string Description(int rank) const override { return Describe(rank, Config().durationPerRank); }
    // No slot of a board is a target here; the skill works on the caster's holder.
    bool Filter(const Slot&) const override { return false; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        // The holder is the player's alone.
        if (source.enemySlot || !source.currentHolder)
            return;
        ActivateAsync(Ref<DuelHolderView>(*source.currentHolder), Duration(RankOf(source))).Forget();
    }

private:
    Task<> ActivateAsync(Ref<DuelHolderView> holder, double seconds)
    {
        const Ref<DuelHolderItemView> extra(holder->UnlockExtraSlot());
        if (!extra)
            co_return;
        // Made only after the unlocking has succeeded, so that LockExtraSlot never answers an
        // unlock that gave no place.
        const ScopeGuard closing([holder] {
            if (holder)
                holder->LockExtraSlot();
        });
        try {
            // The time is a minimum. With 10 seconds, an empty place closes at 10, but one whose
            // egg leaves at 14 closes at 14.
            co_await DuelDelay(seconds);
            // An egg summoned into the place may still be put on the board.
            co_await DuelUntil([extra] { return !extra || !extra->eggInfo; });
        } catch (const OperationCanceled&) {
            // The duel ended.
        }
    }
};

DUEL_SKILL_MANAGER(DropDiscount, External, None) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().discountPerRank, Config().durationPerRank);
    }
    bool Filter(const Slot&) const override { return false; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        const int rank = RankOf(source);
        // No price is changed here: the signals carry the side and the fraction to whoever reckons
        // prices.
        const DropDiscountActivatedPayload payload{source.enemySlot ? DuelSource::Enemy : DuelSource::Player,
            At(&Record::discountPerRank, rank)};
        StartSideSkill<DropDiscountActivatedSignal, DropDiscountDeactivatedSignal>(source.enemySlot, Duration(rank),
            payload);
    }
};

// Named as it stands: the settings keep its factor between -1 and 0, so that the battle runs faster while it lasts.
DUEL_SKILL_MANAGER(BattleRush, External, None) {
public:
    std::string Description(int rank) const override
    {
        return Describe(rank, Config().speedFactorPerRank, Config().durationPerRank);
    }
    bool Filter(const Slot&) const override { return false; }
    void Activate(const DuelOwnerData&, Slot& source, TargetFinder) override
    {
        const int rank = RankOf(source);
        // A factor of -0.5 divides the speed by 0.5 and so doubles it; -0.2 makes it 1.25 times as
        // fast. At -1 the divisor would be 0.
        const BattleRushActivatedPayload payload{source.enemySlot ? DuelSource::Enemy : DuelSource::Player,
            At(&Record::speedFactorPerRank, rank)};
        StartSideSkill<BattleRushActivatedSignal, BattleRushDeactivatedSignal>(source.enemySlot, Duration(rank),
            payload);
    }
};

} // namespace

// A new lightning manager has to be named in this list to be added to the host and the registry.
void AddLightningSkills(Node& host, SkillRegistry& registry)
{
    AddSkillManagers<ShockSkillManager, SummonExpansionSkillManager, DropDiscountSkillManager, BattleRushSkillManager,
        RowStormSkillManager, ChargedWeaknessSkillManager, StormTrapSkillManager, HuntMarkSkillManager,
        StormSurgeSkillManager, ThunderfallSkillManager, LightningChainSkillManager>(host, registry);
}

} // namespace Duels

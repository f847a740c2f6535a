/*
 * Runs the effects that duel skills put on board slots. DirectHit and TimedFactor build a
 * SlotEffect, and OnEachTarget or StartEffect hands one to RunEffect, which goes through apply,
 * the ticks, the main wait and then, in that order. Timed waits go through DuelDelay and
 * DuelUntil, which throw OperationCanceled when the duel clock is stopped. A scope guard takes the
 * effect back on every exit, so a cancelled effect closes like a finished one. StartExternal does
 * the same for effects kept per side rather than per slot.
 */
#include "skills/DuelSkillManager.h"

#include "duels/DuelsTask.h"
#include "engine/Runtime.h"
#include "engine/core/Shared.h"

namespace Duels {

void CheckRankLists(const Json& record, std::string_view name)
{
    for (const auto& [member, value] : record.AsObject()) {
        if (value.IsArray() && value.AsArray().size() != std::size_t(SkillRanks))
            throw std::invalid_argument(fmt::format("{}.{} holds {} values, one for each of the {} ranks is needed",
                name, member, value.AsArray().size(), SkillRanks));
    }
    const Json* description = record.Find("description");
    if (!description || !description->IsString() || description->AsString().empty())
        throw std::invalid_argument(fmt::format("{} has no description", name));
}

Wait DuelSkillManagerBase::DuelDelay(double seconds, const CancellationToken& token)
{
    if (!Shared<DuelClock>().IsRunning())
        throw OperationCanceled();
    return DuelsTask::Delay(seconds, token);
}

Wait DuelSkillManagerBase::DuelUntil(std::function<bool()> condition, const CancellationToken& token)
{
    if (!Shared<DuelClock>().IsRunning())
        throw OperationCanceled();
    return DuelsTask::WaitUntil(std::move(condition), token);
}

Sprite DuelSkillManagerBase::SkillIcon() const
{
    return Sprite::Find(fmt::format("skills/{}", NameOf(Skill())));
}

int DuelSkillManagerBase::RankOf(const DuelBoardSlotView& slot)
{
    return slot.currentEgg ? slot.currentEgg->State.stars : 0;
}

int DuelSkillManagerBase::Count(const DuelBoardSlotView& slot, DuelSkill skill)
{
    return slot.activeSkillsCounter.GetOr(skill, 0);
}

bool DuelSkillManagerBase::UsualFilter(const DuelBoardSlotView& slot) const
{
    return slot.HasEgg() && !Holds(slot, Skill()) && !Holds(slot, DuelSkill::PhantomVeil);
}

void DuelSkillManagerBase::Hit(DuelBoardSlotView& source, DuelBoardSlotView& target, double damage)
{
    target.OnBeenAttacked(source, damage, DuelDamageTooltipType::Skill);
}

SlotEffect DuelSkillManagerBase::DirectHit(DuelBoardSlotView& source, double factor, double viewSeconds,
    SkillBinding binding)
{
    return {.apply = HitOf(source, factor), .seconds = viewSeconds, .binding = binding};
}

std::function<void(DuelBoardSlotView&)> DuelSkillManagerBase::HitOf(DuelBoardSlotView& source, double factor)
{
    // The damage is read when the hit lands, not when the effect is made: 200 with a factor of 1.5
    // gives 300. A source slot that is gone by then deals nothing.
    return [from = Ref<DuelBoardSlotView>(source), factor](DuelBoardSlotView& target) {
        if (from)
            Hit(*from, target, from->TotalDamage() * factor);
    };
}

SlotEffect DuelSkillManagerBase::TimedFactor(Decimal DuelBoardSlotView::* factor, Decimal by, double seconds,
    SkillLook look)
{
    // Multiplying and dividing back lets overlapping effects end in any order: 1 times 1.5 times 2
    // is 3, and ending the first leaves 2. The factor must not be 0, since undo divides by it.
    return {.look = look,
        .apply = [factor, by](DuelBoardSlotView& slot) { slot.*factor *= by; },
        .seconds = seconds,
        .undo = [factor, by](DuelBoardSlotView& slot) { slot.*factor /= by; }};
}

void DuelSkillManagerBase::OnEachTarget(DuelBoardSlotView& source, const TargetFinder& targets,
    const std::function<SlotEffect(DuelBoardSlotView& target, int rank)>& make)
{
    // Read once, so every target gets the same rank even if an earlier effect changes the source.
    const int rank = RankOf(source);
    for (DuelBoardSlotView* target : targets())
        StartEffect(source, *target, make(*target, rank));
}

void DuelSkillManagerBase::StartEffect(DuelBoardSlotView& source, DuelBoardSlotView& target, SlotEffect effect)
{
    RunEffect(Ref<DuelBoardSlotView>(source), Ref<DuelBoardSlotView>(target), std::move(effect)).Forget();
}

Task<> DuelSkillManagerBase::RunEffect(Ref<DuelBoardSlotView> source, Ref<DuelBoardSlotView> target, SlotEffect effect)
{
    const DuelSkill skill = Skill();
    Ref<SkillEffectView> view;
    if (effect.showView)
        view = Ref<SkillEffectView>(SkillEffectView::Show(*target, SkillIcon(), VisualPriority(), effect.look));
    // Without a binding to source or target the token is empty, and only the duel's end cuts the
    // effect short.
    const CancellationToken token = effect.binding == SkillBinding::Target ? target->DiedToken()
        : effect.binding == SkillBinding::Source                           ? source->DiedToken()
                                                                           : CancellationToken();
    ++target->activeSkillsCounter[skill];
    const ScopeGuard closing([target, view, skill, undo = effect.undo] {
        if (view)
            view->Destroy();
        if (!target)
            return;
        // Lowered before undo runs, so undo sees the count without this effect.
        --target->activeSkillsCounter[skill];
        if (undo)
            undo(*target);
    });

    try {
        if (effect.apply)
            effect.apply(*target);
        // The tick comes before its wait: 3 ticks of 1 s fire at 0, 1 and 2, and the loop ends at
        // 3.
        for (int tick = 0; tick < effect.ticks; ++tick) {
            if (effect.fades && view)
                view->ActivateState(FrozenLockState(tick));
            if (effect.tick && target)
                effect.tick(*target);
            co_await DuelDelay(effect.tickSeconds, token);
        }
        if (effect.until) {
            const double end = Runtime::Current().Time() + DuelsTimespan::FromSeconds(effect.seconds).TotalSeconds();
            // Here seconds is an upper limit; the condition or the loss of the target ends the
            // wait sooner. The 1e-9 absorbs rounding in the time sum.
            co_await DuelUntil(
                [target, end, until = effect.until] {
                    return !target || until(*target) || Runtime::Current().Time() >= end - 1e-9;
                },
                token);
        } else if (effect.seconds > 0) {
            co_await DuelDelay(effect.seconds, token);
        }
        if (effect.then && effect.thenAtEndOfFrame) {
            co_await EndOfFrame(token);
            // EndOfFrame doesn't go through DuelDelay, so a duel that stopped within the frame is
            // caught here.
            if (!Shared<DuelClock>().IsRunning())
                throw OperationCanceled();
        }
        // Runs while the effect still counts on the slot, because the guard closes after it; a
        // cancelled effect skips it.
        if (effect.then && target) {
            effect.then(*target);
            if (effect.thenSeconds > 0)
                co_await DuelDelay(effect.thenSeconds, token);
        }
    } catch (const OperationCanceled&) {
        // The egg died, or the duel ended: the closing step takes the effect back.
    }
}

void DuelSkillManagerBase::StartExternal(bool isEnemy, SkillActivationState* flags, double seconds,
    std::function<void()> activated, std::function<void()> deactivated)
{
    if (flags) {
        // A second start on the same side while the first runs is ignored and doesn't lengthen it;
        // without flags, starts can overlap.
        if (flags->Of(isEnemy))
            return;
        flags->Of(isEnemy) = true;
    }
    activated();
    RunDeactivation(seconds, [flags, isEnemy, deactivated = std::move(deactivated)] {
        deactivated();
        if (flags)
            flags->Of(isEnemy) = false;
    }).Forget();
}

Task<> DuelSkillManagerBase::RunDeactivation(double seconds, std::function<void()> end)
{
    // Made before the wait, so end runs once whether the time passes, the duel stops or DuelDelay
    // throws at once.
    const ScopeGuard closing(std::move(end));
    try {
        co_await DuelDelay(seconds);
    } catch (const OperationCanceled&) {
        // The duel ended; the effect ends with it.
    }
}

} // namespace Duels

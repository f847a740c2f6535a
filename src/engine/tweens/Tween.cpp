/*
 * Plays tweens from one shared list. Start adds a state to it, the handle's methods set that state
 * up, and Advance seeks each listed tween to its new elapsed time. Seek turns the time into a
 * round and a progress, hands the eased amount to apply, and passes the progress on to the steps
 * of a sequence. A tween that has become a step leaves the list and is moved by its sequence
 * instead. A listed tween finishes through End, which calls at most one callback and then wakes
 * the awaiters.
 */
#include "engine/tweens/Tween.h"

#include "engine/core/Failure.h"
#include "engine/core/Shared.h"
#include "engine/widgets/Graphic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace Detail {

struct TweenState {
    enum class Status { Active, Completed, Killed };

    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
        // Set once the step has played out in this round, so that it stops writing its property
        // over later steps and completes once a round.
        bool ended = false;
    };

    bool IsActive() const { return status == Status::Active && !owner.IsCancellationRequested(); }
    // Delay 0.5, duration 1 and 3 loops give 3.5. An endless tween counts as one round.
    double Length() const { return delay + duration * std::max(loops, 1); }

    // Shows the state at `time` since the tween was made. True once that is its end.
    bool Seek(double time)
    {
        // Makes up for rounding in the summed frame times and step starts, so that an end is not
        // missed by a hair and left to the next frame.
        constexpr double Tolerance = 1e-6;
        time += Tolerance - delay;
        if (time < 0)
            return false;
        // Runs once, when the delay is over. Later rounds therefore keep the start value that was
        // read in the first.
        if (begin)
            std::exchange(begin, nullptr)();

        // A duration of zero ends at once, even with endless loops, which also keeps the divisions
        // below from dividing by zero.
        const bool ended = duration <= 0 || (loops != Tween::Forever && time >= duration * loops);
        // With duration 2 and 3 loops, time 5 is round 2 at progress 0.5. The end stays in round 2
        // at progress 1 instead of opening round 3, so a yoyo of 2 loops finishes on its start
        // value.
        const double round = ended ? std::max(loops, 1) - 1 : std::floor(time / duration);
        if (round != std::exchange(currentRound, round))
            RestartSteps();
        const double progress = ended ? 1 : time / duration - round;
        const bool backwards = loopType == LoopType::Yoyo && std::fmod(round, 2) == 1;
        if (apply) {
            const auto t = float(backwards ? 1 - progress : progress);
            apply(curve.empty() ? Evaluate(ease, t, overshoot) : Evaluate(curve, t));
        }
        // Steps get the plain progress, not the eased amount: an ease set on a sequence does not
        // bend the time of its steps.
        SeekSteps(progress * duration);
        return ended;
    }

    void SeekSteps(double time)
    {
        for (Step& step : steps) {
            // Activity is tested again for each step, because the callback of an earlier one may
            // have killed the sequence or its owner.
            if (step.ended || !IsActive() || !step.tween->IsActive() || !step.tween->Seek(time - step.start))
                continue;
            // The step does not go through End: its status has to stay Active for it to play again
            // in the next round.
            step.ended = true;
            if (step.tween->onComplete)
                step.tween->onComplete();
        }
    }

    void RestartSteps()
    {
        // Plays out whatever the last frame of the old round had not reached, so that no step or
        // callback is lost when the round changes.
        SeekSteps(duration);
        for (Step& step : steps)
            step.ended = false;
    }

    void End(Status outcome)
    {
        if (status != Status::Active)
            return;
        // Set before the callback, so that a Kill from inside it returns at once, and before the
        // awaiters wake, since they read it.
        status = outcome;
        const auto action = std::move(outcome == Status::Completed ? onComplete : onKill);
        if (action && !owner.IsCancellationRequested())
            Guarded("Tween error", action);
        // Awaiters are woken even when the owner is gone and the callback was left out.
        waiters.Drain();
    }

    CancellationToken owner;
    Status status = Status::Active;
    // Includes the delay. It grows only in Advance, so it stays unused in a step.
    double elapsed = 0;
    double delay = 0;
    double duration = 0;
    double currentRound = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = StandardOvershoot;
    // Takes precedence over `ease` when it has points.
    Curve curve;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    HookList waiters;

    std::vector<Step> steps;
    // Where Join places the next step.
    double lastAppendedStart = 0;
    bool isStep = false;
};

} // namespace Detail

namespace {

using Detail::TweenState;

struct RunningTweens {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

std::shared_ptr<TweenState> Start(CancellationToken owner, float seconds)
{
    auto state = std::make_shared<TweenState>();
    state->owner = std::move(owner);
    state->duration = std::max(seconds, 0.0f);
    // Tweens meant as steps are listed here too, until the first Advance after they are joined.
    Shared<RunningTweens>().tweens.push_back(state);
    return state;
}

// Animates one property from the value it has when the tween begins.
template <class Target, class Getter, class Setter, class Value>
Tween Animate(Target& target, Getter get, Setter set, Value to, float seconds)
{
    const auto state = Start(target.Lifetime(), seconds);
    // The state is captured by reference, as a shared pointer to itself would keep it alive
    // forever. The target may be a reference because its lifetime is the owner, which is checked
    // before each Seek.
    state->begin = [&tween = *state, &target, get, set, to] {
        // The last amount sets `to` itself, free of rounding from the interpolation.
        tween.apply = [&target, set, to, from = Value(std::invoke(get, target))](
                          float amount) { std::invoke(set, target, amount == 1 ? to : Base::Lerp(from, to, amount)); };
    };
    return Tween(state);
}

} // namespace

TweenState& Tween::State() const
{
    if (!_state)
        ThrowDeadReference("Tween");
    return *_state;
}

Tween Tween::SetEase(Ease ease, float overshoot) const
{
    State().ease = ease;
    State().overshoot = overshoot;
    return *this;
}

Tween Tween::SetEase(Curve curve) const
{
    State().curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    State().delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (type == LoopType::Yoyo && !State().steps.empty())
        throw std::invalid_argument("A sequence cannot run backwards");
    State().loops = count;
    State().loopType = type;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const
{
    State().onComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(std::function<void()> action) const
{
    State().onKill = std::move(action);
    return *this;
}

Tween Tween::Append(const Tween& step) const
{
    // The new step starts where everything so far ends. Append 1 s, Join 2 s, Append 1 s start at
    // 0, 0 and 2, and the sequence lasts 3.
    State().lastAppendedStart = State().duration;
    return Join(step);
}

Tween Tween::Join(const Tween& step) const
{
    TweenState& sequence = State();
    step.State().isStep = true;
    sequence.steps.push_back({sequence.lastAppendedStart, step._state});
    // The length is read now, so a step needs its delay and loops before it is added.
    sequence.duration = std::max(sequence.duration, sequence.lastAppendedStart + step.State().Length());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    return Append(Tween(Start(State().owner, seconds)));
}

Tween Tween::AppendCallback(std::function<void()> action) const
{
    // A tween of no length completes as soon as its start is reached, which runs the action.
    return Append(Tween(Start(State().owner, 0)).OnComplete(std::move(action)));
}

bool Tween::IsActive() const
{
    return _state && _state->IsActive();
}

void Tween::Kill() const
{
    // Holds the state through End, since onKill may drop the last handle.
    if (const auto state = _state)
        state->End(TweenState::Status::Killed);
}

Tween::Awaiter Tween::operator co_await() const
{
    return WithCancellation({});
}

Tween::Awaiter Tween::WithCancellation(CancellationToken token) const
{
    return {*this, std::move(token)};
}

bool Tween::Awaiter::Arm()
{
    if (!_tween.IsActive())
        return false;
    _ended.Aim<&Awaiter::Wake>(this);
    _tween.State().waiters.Add(_ended);
    return true;
}

bool Tween::Awaiter::await_resume()
{
    // Comes before the check that can throw, so that the tween's list keeps no hook of this
    // awaiter either way.
    _ended.Unlink();
    ThrowIfCancelled();
    return _tween._state && _tween._state->status == TweenState::Status::Completed;
}

Task<> ToTask(Tween tween)
{
    // The result is dropped: a killed tween ends the task just as a completed one does.
    co_await tween;
}

namespace Tweens {

Tween Move(Node& node, Base::Vec2 position, float seconds)
{
    return Animate(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween MoveOnScreen(Node& node, Base::Vec2 screenPosition, float seconds)
{
    return Animate(node, &Node::ScreenPosition, &Node::SetScreenPosition, screenPosition, seconds);
}

Tween Scale(Node& node, Base::Vec2 scale, float seconds)
{
    return Animate(node, &Node::Scale, [](Node& target, Base::Vec2 value) { target.SetScale(value); }, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds)
{
    return Scale(node, {scale, scale}, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds)
{
    return Animate(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Fade(Node& node, float alpha, float seconds)
{
    return Animate(node, &Node::Alpha, &Node::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Base::Color color, float seconds)
{
    return Animate(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Value(const Owner& owner, double from, double to, float seconds, std::function<void(double)> apply)
{
    const auto state = Start(owner.Lifetime(), seconds);
    // Needs no begin, as the start value is given and not read from a target.
    state->apply = [from, to, apply = std::move(apply)](
                       float amount) { apply(amount == 1 ? to : from + (to - from) * amount); };
    return Tween(state);
}

Tween DelayedCall(const Owner& owner, float seconds, std::function<void()> action)
{
    return Tween(Start(owner.Lifetime(), seconds)).OnComplete(std::move(action));
}

Tween Sequence(const Owner& owner)
{
    // Has no length until steps are added; left empty, it completes in the next Advance.
    return Tween(Start(owner.Lifetime(), 0));
}

void KillAll(const Owner& owner)
{
    const CancellationToken life = owner.Lifetime();
    const auto& tweens = Shared<RunningTweens>().tweens;
    // By index and up to the old count, because an onKill may start tweens and so reallocate the
    // list.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
        if (tweens[i]->owner == life)
            tweens[i]->End(TweenState::Status::Killed);
}

void Advance(float seconds)
{
    auto& tweens = Shared<RunningTweens>().tweens;
    // Tweens that a callback starts are appended behind `count`, and so wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // The state lives on the heap, so this reference holds when a callback makes the list
        // grow.
        TweenState& tween = *tweens[i];
        if (tween.isStep)
            continue;
        bool ended = false;
        // A dead owner ends up here as well: End then skips onKill but still wakes the awaiters.
        if (!tween.IsActive() || !Guarded("Tween error", [&] { ended = tween.Seek(tween.elapsed += seconds); }))
            tween.End(TweenState::Status::Killed);
        else if (ended)
            tween.End(TweenState::Status::Completed);
    }
    // Entries are removed only after the loop, which keeps its indices valid.
    std::erase_if(tweens,
        [](const auto& tween) { return tween->isStep || tween->status != TweenState::Status::Active; });
}

} // namespace Tweens

} // namespace Engine

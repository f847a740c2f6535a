/*
 * Shows the pictures in turn, each for an equal share of the duration, and repeats while looping
 * is set.
 */
#include "ui/animation/KGAnimationClip.h"

#include "duels/DuelsTask.h"
#include "engine/core/Shared.h"

namespace KGInfrastructure {

void KGAnimationClip::OnEnable()
{
    if (startOnEnable)
        StartAnimation();
}

Task<> KGAnimationClip::Play()
{
    if (_sheets.empty() || _totalDuration <= 0)
        co_return;

    // Four pictures over 2 seconds get 0.5 seconds each.
    const double frameTime = _totalDuration / static_cast<double>(_sheets.size());
    do {
        for (const Sprite sheet : _sheets) {
            SetSprite(sheet);
            // The clock is asked anew for each picture, so a running loop adapts when a duel
            // starts.
            co_await (Shared<Duels::DuelClock>().IsRunning() ? Duels::DuelsTask::Delay(frameTime) : Delay(frameTime));
        }
    } while (looping);
}

} // namespace KGInfrastructure

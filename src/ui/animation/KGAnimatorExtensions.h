#pragma once

#include "framework/Prelude.h"

namespace KGInfrastructure::KGAnimatorExtensions {

// For an animation that is a state machine: waits, from the next frame on, until it is in its exit state. All of the
// game's animations are tweens at present, which can be awaited as they are.
template <class Animator>
Wait WaitForFinishState(const Animator& animator)
{
    return WaitUntil([&animator] { return animator.CurrentStateName() == "ExitState"; }, animator.Lifetime());
}

} // namespace KGInfrastructure::KGAnimatorExtensions

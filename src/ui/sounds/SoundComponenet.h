/*
 * Turns a click on its node into a PerformOneShotSignal and leaves the playing, and the volume, to
 * SoundsService.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/sounds/SoundsSignals.h"

namespace KGInfrastructure {

// Plays an effect when its node is tapped.
//
//     kit::MenuButton("Inbox").WithComponent<SoundComponenet>()
class SoundComponenet : public Component {
public:
    explicit SoundComponenet(AudioClipType clipType = AudioClipType::BadgeClick) : _clipType(clipType)
    {
        Listen({Gesture::Press});
    }

protected:
    // A new clip type also needs a branch in SoundsService::OnPerformOneShot, or the signal makes
    // no sound.
    void OnPointerClick(const PointerEvent&) override { SignalBus::Get<PerformOneShotSignal>().Invoke(_clipType); }

private:
    AudioClipType _clipType;
};

} // namespace KGInfrastructure

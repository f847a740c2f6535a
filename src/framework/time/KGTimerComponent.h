#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Prelude.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace KGInfrastructure {

// Whether the end is good news for the player, which colours the last seconds.
#define KG_TIMER_TYPE_VALUES(X) X(Good) X(Bad) X(Neutral)
NAMED_ENUM(KGTimerType, KG_TIMER_TYPE_VALUES);

// Shows a KGTimer in a text and, if there is one, a bar. It shows and hides the node that it is added to.
class KGTimerComponent : public Component {
public:
    explicit KGTimerComponent(Ref<Text> timer, Ref<Slider> timerProgress = {});

    void Initialize(KGTimerType type);

    // The text shows one second less than it is given.
    void SetTimer(int secondsLeft) { UpdateTimer(secondsLeft, 1); }
    void UpdateTimer(int secondsLeft, float progress);

    void ShowTimer();
    void HideTimer();

private:
    Ref<Text> _timer;
    Ref<Slider> _timerProgress;
    KGTimerType _type = KGTimerType::Good;
};

} // namespace KGInfrastructure

#pragma once

#include "engine/tweens/Tween.h"
#include "engine/widgets/Button.h"
#include "framework/Prelude.h"

namespace KGInfrastructure {

// The game's ordinary button, which shrinks a little while it is pressed.
class KGButton : public Button {
public:
    KGButton();

    void ScaleTo(float scale);

    float pressedScale = 0.9f;
    float animDuration = 0.14f;

protected:
    void Awake() override { _originalScale = Scale(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    Vec2 _originalScale{1, 1};
    Tween _scaleTween;
};

} // namespace KGInfrastructure

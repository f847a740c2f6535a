#pragma once

#include "engine/scene/Node.h"

namespace Engine {

// Something to tap. It draws nothing itself; its children, or a derived class, give it a look.
class Button : public Node {
public:
    Button() { Listen({Gesture::Press}); }

    // The one click action, in place of any earlier one. It may destroy the button or replace itself.
    void SetOnClick(std::function<void()> action) { _onClick = std::move(action); }

    // A button that is not interactable still stops the pointer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // Marks a close or back button, which the back key presses while nothing covers it. A last resort answers only
    // when no other button does: a tab that leads back to the main one, under pages with back buttons of their own.
    bool AnswersBackKey() const { return _answersBackKey; }
    bool AnswersBackKeyLast() const { return _answersBackKeyLast; }
    void SetAnswersBackKey(bool answers) { _answersBackKey = answers; }
    void SetAnswersBackKeyLast(bool answers) { _answersBackKeyLast = answers; }

    bool IsPressed() const { return _pressed && _interactable; }

    // What a tap does, if the button is interactable.
    virtual void Click();

protected:
    // IsPressed or IsInteractable has changed.
    virtual void OnStateChanged() {}

    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    void SetPressed(bool pressed);

    std::function<void()> _onClick;
    bool _interactable = true;
    bool _pressed = false;
    bool _answersBackKey = false;
    bool _answersBackKeyLast = false;
};

} // namespace Engine

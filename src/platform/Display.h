#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string>

namespace Platform {

struct DrawList;

// The canvas is always this size. A display scales it and puts bars around it.
inline constexpr Base::Vec2 CanvasSize{1080, 1920};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Paste };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text, Pause, Resume, Quit };

    Kind kind = Kind::PointerMove;
    Base::Vec2 position; // On the canvas; for pointer and wheel events. There is one pointer: the first finger.
    float wheel = 0; // In notches; positive scrolls towards the top of a list.
    Key key = Key::Back;
    std::string text;
};

// The screen and everything that the player does to it.
class Display {
public:
    virtual ~Display() = default;

    virtual std::optional<InputEvent> PollEvent() = 0;

    // False while nobody would see a frame, so that none needs to be drawn.
    virtual bool IsVisible() const = 0;
    virtual void Present(const DrawList& frame) = 0;

    // The part of the canvas that no notch or system bar covers.
    virtual Base::Rect SafeArea() const = 0;

    // Text events arrive only while this is on.
    virtual void SetTextInput(bool enabled) = 0;
    virtual void SetVerticalSync(bool enabled) = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
};

} // namespace Platform

#pragma once

#include "base/Geometry.h"
#include "platform/Assets.h"

namespace Engine {

// One of the baked pictures, or none.
class Sprite {
public:
    Sprite() = default;

    // Empty when there is no picture of that name, such as "ui/lock".
    static Sprite Find(std::string_view name);

    // For pictures that the code counts on: a missing one is reported as a failure.
    static Sprite Named(std::string_view name);

    std::string_view Name() const;
    Base::Vec2 Size() const { return _size; }
    Platform::ImageId Id() const { return _id; }

    explicit operator bool() const { return _id != Platform::ImageId::None; }
    bool operator==(const Sprite&) const = default;

private:
    Platform::ImageId _id = Platform::ImageId::None;
    Base::Vec2 _size;
};

} // namespace Engine

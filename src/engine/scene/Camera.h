#pragma once

#include "base/Geometry.h"

namespace Engine {

// What the player looks through. The game is flat and the camera shows the whole canvas, which is the world, so a
// point on the screen is the same point in the world, on the one plane where everything lies.
struct Camera {
    Base::Vec2 ScreenToWorldPoint(Base::Vec2 screenPoint) const { return screenPoint; }
};

} // namespace Engine

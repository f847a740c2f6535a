#pragma once

#include "engine/widgets/Sprite.h"

#include <vector>

namespace KGInfrastructure {

// The pictures that stand for a range of values. Nothing reads one at present.
struct KGSpritesPackage {
    Base::Vec2 Range;
    std::vector<Engine::Sprite> Sprites;
};

} // namespace KGInfrastructure

#pragma once

// What a view's header needs: nodes, bound fields, and the names of the widgets. Its .cpp file includes ui/kit/Kit.h.

#include "engine/scene/Element.h"
#include "framework/Prelude.h"

namespace Engine {
class Box;
class Button;
class Image;
class InputField;
class ScrollView;
class Slider;
class Sprite;
class Text;
class Toggle;
} // namespace Engine

namespace kit {
class Bar;
class FaceButton;
class TabButton;
class Tile;
} // namespace kit

#pragma once

#include "base/TextFormat.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "framework/Prelude.h"

namespace KGInfrastructure {

enum class GameSprite;

// Setters for elements that a view may lack, or that may have been destroyed. Each tells whether it set anything.
//
//     TrySetSprite(icon, reward.SpriteId());
inline namespace KGSceneObjectExtensions {

bool TrySetActive(const Ref<Node>& node, bool active);

// An empty sprite leaves the image as it is.
bool TrySetSprite(const Ref<Image>& image, Sprite sprite);
bool TrySetSprite(const Ref<Image>& image, GameSprite id);

bool TrySetColor(const Ref<Graphic>& graphic, Color color);
bool TrySetColor(const Ref<Graphic>& graphic, std::string_view htmlColor);

// Whether the pointer stops at the node or passes through it.
bool TrySetRaycastTarget(const Ref<Node>& node, bool enable);

// Takes a text, a number or a named enumeration. A limit above 0 cuts it to so many characters.
bool TrySetText(const Ref<Text>& element, const TextArgument& text, int limitCharacter = 0);

template <class T>
bool TrySetText(const Ref<Text>& element, const std::optional<T>& text, int limitCharacter = 0)
{
    return text && TrySetText(element, *text, limitCharacter);
}

bool TrySetTextWithNumberFormat(const Ref<Text>& element, double value);
bool TrySetValue(const Ref<Slider>& slider, float value);

// An empty action leaves the button without one.
bool TrySetOnClick(const Ref<Button>& button, std::function<void()> action);

// The same colour with an alpha from 0 to 255.
constexpr Color Clone(Color color, std::uint8_t alpha)
{
    return color.WithAlpha(static_cast<float>(alpha) / 255);
}

} // namespace KGSceneObjectExtensions
} // namespace KGInfrastructure

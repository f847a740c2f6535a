/*
 * Sets properties of elements that may be absent. The setters end in IfPresent, which resolves the
 * reference once, applies the change only to an element that is there and returns whether there
 * was one.
 */
#include "ui/helpers/KGSceneObjectExtensions.h"

#include "base/Utf8.h"
#include "framework/utils/KGFormatUtils.h"
#include "ui/sprites/SpritesService.h"

namespace KGInfrastructure {
namespace {

template <class T, class Change>
bool IfPresent(const Ref<T>& target, Change change)
{
    T* present = target.Get();
    if (present)
        change(*present);
    return present != nullptr;
}

} // namespace

inline namespace KGSceneObjectExtensions {

bool TrySetActive(const Ref<Node>& node, bool active)
{
    return IfPresent(node, [&](Node& target) { target.SetActive(active); });
}

bool TrySetSprite(const Ref<Image>& image, Sprite sprite)
{
    // The sprite is tested first, so an empty one gives false even when the image exists.
    return sprite && IfPresent(image, [&](Image& target) { target.SetSprite(sprite); });
}

bool TrySetSprite(const Ref<Image>& image, GameSprite id)
{
    // The lookup sits inside the change, so it is not made for a missing image.
    return IfPresent(image, [&](Image& target) { target.SetSprite(SpritesService::GetSprite(id)); });
}

bool TrySetColor(const Ref<Graphic>& graphic, Color color)
{
    return IfPresent(graphic, [&](Graphic& target) { target.SetColor(color); });
}

bool TrySetColor(const Ref<Graphic>& graphic, std::string_view htmlColor)
{
    return TrySetColor(graphic, SpritesService::GetColor(htmlColor));
}

bool TrySetRaycastTarget(const Ref<Node>& node, bool enable)
{
    return IfPresent(node, [&](Node& target) {
        // Both flags move together: the node takes input and stops it, or does neither.
        target.SetInputEnabled(enable);
        target.SetBlocksInput(enable);
    });
}

bool TrySetText(const Ref<Text>& element, const TextArgument& text, int limitCharacter)
{
    return IfPresent(element, [&](Text& target) {
        const std::string whole = text.Format({});
        // The cast is reached only with a limit above 0, so a negative limit cannot wrap to a huge
        // one. A limit of 4 turns "Treasure" into "Trea".
        target.SetText(limitCharacter > 0 ? Utf8::Prefix(whole, static_cast<std::size_t>(limitCharacter)) : whole);
    });
}

bool TrySetTextWithNumberFormat(const Ref<Text>& element, double value)
{
    return TrySetText(element, KGFormatUtils::FormatCurrency(value));
}

bool TrySetValue(const Ref<Slider>& slider, float value)
{
    return IfPresent(slider, [&](Slider& target) { target.SetValue(value); });
}

bool TrySetOnClick(const Ref<Button>& button, std::function<void()> action)
{
    // IfPresent calls the change at most once, so the action can be moved out.
    return IfPresent(button, [&](Button& target) { target.SetOnClick(std::move(action)); });
}

} // namespace KGSceneObjectExtensions
} // namespace KGInfrastructure

/*
 * Puts a skill's mark on a duel slot and, for looks other than Badge, lays a tinted overlay over
 * the slot. Show builds both: the mark goes into the slot's container of marks, while the overlay
 * is added to the slot itself and the view keeps a reference to it. SetStrength and ActivateState
 * then change the overlay's opacity, and OnDestroy takes the overlay away together with the mark.
 */
#include "skills/view/SkillEffectView.h"

#include "duels/view/DuelBoardSlotView.h"
#include "ui/kit/Kit.h"

namespace Duels {
namespace {

constexpr float BadgeSize = 48;

struct Tint {
    Color face;
    Color outline;
    std::string_view picture; // empty: the skill's own icon
    float pictureSize;
};

Tint TintOf(SkillLook look)
{
    switch (look) {
    case SkillLook::Frozen: return {Color::Hex(0xA8E6FF, 0.5f), Color::Hex(0x4FB3E8), "ui/snowflake", 60};
    case SkillLook::Burning: return {Color::Hex(0xFF8A3D, 0.3f), Color::Hex(0xE8501E), "ui/flame", 56};
    case SkillLook::Shielded: return {Color::Hex(0xFFF1B8, 0.18f), Color::Hex(0xF2B630), "ui/shield", 52};
    case SkillLook::Marked: return {Color::Hex(0xFFFFFF, 0.22f), Color::Hex(0x8A7CFF), {}, 84};
    case SkillLook::Veiled: return {Color::Hex(0x5B3E9C, 0.45f), Color::Hex(0x3A2570), "ui/dodge", 56};
    case SkillLook::Badge: break;
    }
    // Reached by Badge, which has no tint; Show tests for it before it calls TintOf.
    return {};
}

} // namespace

SkillEffectView::SkillEffectView(Sprite icon, int priority, SkillLook look)
    : Box(BoxStyle{.face = Color::Hex(0xFFF8E8), .radius = BoxStyle::Round, .outline = 3, .outlineColor = kit::Ink}),
      _icon(icon),
      _priority(priority),
      _look(look)
{
}

void SkillEffectView::Build()
{
    SetWidth(BadgeSize);
    SetHeight(BadgeSize);
    SetInputEnabled(false);
    // 48 - 8 gives an icon 40 across, which leaves a margin of 4 on each side, one more than the
    // outline's 3.
    Add(kit::Icon(BadgeSize - 8).At(Anchor::Center).Apply([this](Image& image) { image.SetSprite(_icon); }));
}

SkillEffectView& SkillEffectView::Show(DuelBoardSlotView& slot, Sprite icon, int priority, SkillLook look)
{
    auto& view = slot.Add(Make<SkillEffectView>(icon, priority, look).Named("SkillMark"));
    slot.SkillsContainer().AddChildren(view, priority);

    if (look != SkillLook::Badge) {
        const Tint tint = TintOf(look);
        auto overlay = Make<Box>(
            BoxStyle{.face = tint.face, .radius = kit::Radius::Slot, .outline = 6, .outlineColor = tint.outline})
                           .Fill()
                           .Named(fmt::format("{}Look", NameOf(look)));
        // Of the looks in TintOf with a tint, Marked alone leaves the picture empty, so it shows
        // the skill's icon in the middle of the slot at size 84.
        if (tint.picture.empty())
            overlay.With(kit::Icon(tint.pictureSize).At(Anchor::Center).Apply([icon](Image& image) {
                image.SetSprite(icon);
                image.SetAlpha(0.8f);
            }));
        else
            // Beside the egg, which stays in sight.
            overlay.With(kit::Icon(tint.picture, tint.pictureSize).At(Anchor::Left, {4, -8}).Apply([](Image& image) {
                image.SetAlpha(0.9f);
            }));
        Node& added = slot.Add(std::move(overlay));
        added.SetInputEnabled(false);
        // Under the marks and the numbers, over the egg.
        added.SetSiblingIndex(slot.SkillsContainer().SiblingIndex());
        view._overlay = Ref<Node>(added);
    }
    return view;
}

void SkillEffectView::SetStrength(float strength)
{
    // A Badge view has no overlay, so a change of strength leaves it as it is.
    if (_overlay)
        _overlay->SetAlpha(strength);
}

void SkillEffectView::ActivateState(FrozenLockState state)
{
    switch (state) {
    case FrozenLockState::Full: return SetStrength(1);
    case FrozenLockState::Normal: return SetStrength(0.7f);
    case FrozenLockState::Low: return SetStrength(0.4f);
    }
    throw std::out_of_range(fmt::format("state: {} is no stage of a freeze", int(state)));
}

void SkillEffectView::OnDestroy()
{
    // The overlay is a child of the slot, not of this view, so it would stay on the slot if it
    // were not destroyed here.
    if (_overlay)
        _overlay->Destroy();
}

} // namespace Duels

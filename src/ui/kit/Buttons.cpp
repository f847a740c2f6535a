/*
 * Draws and measures the kit's glossy button, and offers it ready-made in several looks.
 * OnStateChanged moves the children down on a press and records the depth in _sunk; Draw lowers
 * the face by the same depth, so the label and the face stay together. The functions at the end
 * choose the palette, label, icon and size.
 */
#include "ui/kit/Buttons.h"

#include "engine/scene/Painter.h"
#include "ui/kit/Pictures.h"

namespace kit {
namespace {

constexpr float Sink = 10;
constexpr float NarrowestWithLabel = 220;

} // namespace

FaceButton::FaceButton(Palette palette, std::string text, float radius) : _palette(palette), _radius(radius)
{
    pressedScale = 0.96f;
    // The extra Lip at the bottom centres the label on the face, not on the face and lip together.
    EditFlow() = {.kind = Flow::Kind::Row, .spacing = {16, 0}, .padding = {32, 8, 32, 8 + Lip}};
    Add(Make<Text>("", Outlined(48)).Bind(label));
    SetLabel(text);
}

void FaceButton::SetLabel(std::string_view text)
{
    label->SetText(text);
    label->SetActive(!text.empty());
}

void FaceButton::SetFontSize(float size)
{
    label->SetFontSize(size);
}

float FaceButton::MeasureWidth()
{
    // A least width for buttons with a label. One whose label is hidden, such as an icon button,
    // may be narrower.
    return label->IsActive() ? NarrowestWithLabel : 0;
}

float FaceButton::MeasureHeight(float)
{
    // The padding comes on top of this height, so the whole button adds up to TouchSize.
    return TouchSize - GetFlow().padding.Vertical();
}

void FaceButton::OnStateChanged()
{
    const float sunk = IsPressed() ? Sink : 0;
    // Only the change is applied, so children keep positions of their own. A press gives 10,
    // another state change while held 10 - 10 = 0, and the release -10.
    const Vec2 shift{0, sunk - std::exchange(_sunk, sunk)};
    for (Node* child : Children())
        child->SetPosition(child->Position() + shift);
}

void FaceButton::Draw(Painter& painter, Rect bounds)
{
    const Palette palette = IsInteractable() ? _palette : Palettes::Disabled;
    BoxStyle style = Glossy(palette, _radius);
    if (IsPressed()) {
        style.face = Lerp(palette.face, palette.lip, 0.3f);
        style.gloss = palette.face.WithAlpha(0.6f);
        // The face drops by 10 and the lip gets 10 shorter, so the lower edge stays where it is.
        style.lip -= Sink;
        style.shadow = 0;
    }
    PaintBox(painter, bounds.Inset({0, _sunk, 0, 0}), style);
    if (!IsPressed() && _radius <= Radius::Dialog)
        painter.Box({_radius * 0.55f, 17, 22, 8}, White.WithAlpha(0.8f), Radius::Round);
}

Element<FaceButton> PrimaryButton(std::string label)
{
    return Make<FaceButton>(Palettes::Primary, std::move(label));
}
Element<FaceButton> BuyButton(std::string label)
{
    return Make<FaceButton>(Palettes::Buy, std::move(label));
}
Element<FaceButton> SecondaryButton(std::string label)
{
    return Make<FaceButton>(Palettes::Secondary, std::move(label));
}
Element<FaceButton> DangerButton(std::string label)
{
    return Make<FaceButton>(Palettes::Danger, std::move(label));
}
Element<FaceButton> MenuButton(std::string label)
{
    return Make<FaceButton>(Palettes::Menu, std::move(label));
}

Element<FaceButton> IconButton(std::string_view icon, Palette palette, float size)
{
    // A size of 104 gives a corner radius of 26 and an icon of about 64.
    return Make<FaceButton>(palette, "", size / 4)
        .Size(size)
        .Padding({0, 0, 0, Lip - 4})
        .With(Icon(icon, size * 0.62f));
}

Element<FaceButton> CloseButton()
{
    auto button = IconButton("ui/close", Palettes::Danger, 104).At(Anchor::TopRight, {24, -24}).Named("closeButton");
    button->SetAnswersBackKey(true);
    return button;
}

Element<FaceButton> BackButton()
{
    auto button = IconButton("ui/back").Named("backButton");
    button->SetAnswersBackKey(true);
    return button;
}

Element<TabButton> Tab(std::string label, std::string_view icon)
{
    auto tab = Make<TabButton>(std::move(label)).FillWidth().FontSize(44).Padding({16, 8, 16, 8 + Lip}).Spacing(8);
    // The constructor has already added the label, so the icon has to be moved in front of it.
    if (!icon.empty())
        tab->Add(Icon(icon, 64)).SetSiblingIndex(0);
    return tab;
}

} // namespace kit

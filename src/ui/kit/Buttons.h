#pragma once

#include "ui/View.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/KGButton.h"

namespace kit {

// A glossy button on a lip, which sinks while pressed and greys while it is not interactable. It is a row: its label
// comes first, and a price or an icon can be added after it (or below it, with AsColumn).
class FaceButton : public KGButton {
public:
    explicit FaceButton(Palette palette, std::string label = {}, float radius = Radius::Button);

    // An empty label is hidden.
    void SetLabel(std::string_view text);
    Text& Label() const { return *label; }
    void SetFontSize(float size);
    void SetPalette(Palette palette) { _palette = palette; }
    const Palette& GetPalette() const { return _palette; }

protected:
    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    void OnStateChanged() override;
    void Draw(Painter& painter, Rect bounds) override;

private:
    Palette _palette;
    float _radius;
    float _sunk = 0;
    BOUND(Text, label);
};

Element<FaceButton> PrimaryButton(std::string label = {});
Element<FaceButton> BuyButton(std::string label = {});
Element<FaceButton> SecondaryButton(std::string label = {});
Element<FaceButton> DangerButton(std::string label = {});
Element<FaceButton> MenuButton(std::string label = {});

// A square button with a picture in place of a label.
Element<FaceButton> IconButton(std::string_view icon, Palette palette = Palettes::Menu, float size = TouchSize);

// The cross on a dialog's corner, and the arrow that leaves a screen. The back key presses either.
Element<FaceButton> CloseButton();
Element<FaceButton> BackButton();

// One of a row of tabs, which share the row's width. Whoever owns the row keeps one of them selected.
class TabButton : public FaceButton {
public:
    explicit TabButton(std::string label) : FaceButton(Palettes::Menu, std::move(label), Radius::Tile) {}

    void SetSelected(bool selected) { SetPalette(selected ? Palettes::Primary : Palettes::Menu); }
};

Element<TabButton> Tab(std::string label, std::string_view icon = {});

// Makes anything a button, without a look of its own.
template <class... Children>
Element<KGButton> Tappable(Children&&... children)
{
    return Make<KGButton>().With(std::move(children)...);
}

} // namespace kit

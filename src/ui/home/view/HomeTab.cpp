/*
 * Builds a tab of the home screen's bar and keeps its look in step with two flags. SetSelected
 * stores one and pops the icon; Update works out the other, the lock, every frame. Draw only reads
 * them, and the selected palette wins over the locked one.
 */
#include "ui/home/view/HomeTab.h"

#include "engine/scene/Painter.h"
#include "ui/kit/Kit.h"

namespace KGInfrastructure {
namespace {

constexpr kit::Palette LockedPalette{Color::Hex(0x463A8C), kit::Night};
constexpr float SelectedIconScale = 1.14f;

// The tab's lower corners are rounded off below the edge of the screen.
constexpr float Overhang = 40;

} // namespace

HomeTab::HomeTab(std::string title, std::string_view iconName, bool isMain) : _title(std::move(title))
{
    pressedScale = 0.96f;
    SetPivot(Anchor::Bottom);
    // The widths are shares of the row: 248 for the main tab and 208 for each of the four others
    // make 1080.
    SetWidth(Extent::Fill(isMain ? 248 : 208));
    SetHeight(isMain ? 218 : 160);

    Add(kit::Icon(iconName, isMain ? 144 : 108).At(Anchor::Top, {0, -4}).Pivot(Anchor::Bottom).Bind(icon));
    // A locked tab keeps its name, and says on a tag over its picture what opens it.
    Add(kit::Chip("", kit::Night).FontSize(30).At(Anchor::Top, {0, 30}).Hidden().Bind(lock));
    Add(kit::Label(_title).FontSize(isMain ? 48 : 34).At(Anchor::Bottom, {0, isMain ? -22.0f : -12.0f}).Bind(label));
    // The dot's own active flag belongs to the tab's feature, so Update hides the holder around it
    // instead.
    Add(Make().Cover().Bind(notices).With(kit::RedDot().At(Anchor::TopRight, {-6, -8}).Hidden().Bind(redDot)));
}

void HomeTab::SetSelected(bool selected)
{
    if (std::exchange(_selected, selected) == selected)
        return;
    // A tween left from the last switch would fight over the same scale.
    Tweens::KillAll(*icon);
    Tweens::Scale(*icon, selected ? SelectedIconScale : 1, 0.2f).SetEase(Ease::OutBack);
}

void HomeTab::Update()
{
    // Until LockUntil is called the pointer is null, and the tab is not locked.
    _locked = _condition && !IsConditionMet(*_condition);
    lock->SetActive(_locked);
    notices->SetActive(!_locked);
    icon->SetGrey(_locked);
    icon->SetAlpha(_locked ? 0.55f : 1);
    if (_locked)
        lock->SetText(KGConditionExtensions::Description(*_condition));
}

void HomeTab::Draw(Painter& painter, Rect bounds)
{
    const kit::Palette resting = _locked ? LockedPalette : kit::Palettes::Menu;
    BoxStyle style = kit::Glossy(_selected ? kit::Palettes::Primary : resting, kit::Radius::Tile);
    style.shadow = 0;
    style.gloss = White.WithAlpha(_locked ? 0.06f : 0.22f);
    PaintBox(painter, bounds.Inset({0, 0, 0, -Overhang}), style);
}

} // namespace KGInfrastructure

/*
 * Builds the badge layout and decides where each badge stands. CreateBadge only finds a first
 * place with room; Arrange then moves badges between the columns and the menu by priority, sorts
 * each location and shows or hides the menu button. Both work through three managers, which Build
 * points at the bound column and menu nodes. Badges from PlaceBadge go under a node that no
 * manager holds, so arranging and clearing leave them alone.
 */
#include "ui/badges/view/BadgesView.h"

#include "ui/badges/view/KGBadgeView.h"
#include "ui/kit/Kit.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace KGInfrastructure {
namespace {

constexpr std::size_t LeftCapacity = 4;
constexpr std::size_t RightCapacity = 5;
constexpr std::size_t MenuColumns = 6;
constexpr std::size_t MenuRows = 5;
constexpr float MenuRowHeight = 220;

constexpr Vec2 Edge{10, 24};
constexpr float Gap = 16; // Keeps five badges with timers clear of the stage bar.
constexpr float MenuButtonHeight = 148;

} // namespace

void BadgesView::Build()
{
    // The left column starts below the menu button, at 24 + 148 + 16 = 188, while the right one
    // starts at 24.
    Add(kit::Column().Spacing(Gap).At(Anchor::TopLeft, {Edge.x, Edge.y + MenuButtonHeight + Gap}).Bind(leftBadges));
    Add(kit::Column().Spacing(Gap).At(Anchor::TopRight, {-Edge.x, Edge.y}).Bind(rightBadges));
    Add(Make().Fill().Bind(spots));
    Add(Menu());
    Add(MenuButton());

    // The managers take the nodes bound above, so this has to follow the lines that bind them.
    _menu.containers = {{menuBadges, MenuColumns * MenuRows}};
    _lobbyLeft.containers = {{leftBadges, LeftCapacity}};
    _lobbyRight.containers = {{rightBadges, RightCapacity}};
    Arrange();
}

Element<Node> BadgesView::MenuButton()
{
    const auto look = [](kit::Palette palette, std::string_view icon, float iconSize) {
        return Make<Box>(kit::Glossy(palette, kit::Radius::Tile))
            .Fill()
            .With(kit::Icon(icon, iconSize).At(Anchor::Center, {0, -12}));
    };
    auto tile = kit::Stack(look(kit::Palettes::Menu, "ui/star", 100).Bind(menuButtonInactiveImage),
        look(kit::Palettes::Primary, "ui/close", 76).Hidden().Bind(menuButtonActiveImage),
        kit::RedDot().Hidden().Bind(menuButtonRedIndication));
    return kit::Tappable(tile.Size(KGBadgeView::TileSize).At(Anchor::Top), kit::Label("More").At(Anchor::Bottom))
        .Size(KGBadgeView::Width, MenuButtonHeight)
        .At(Anchor::TopLeft, Edge)
        .OnClick([this] { SetMenuOpen(!featureIconsMenuContainer->IsActive()); })
        .Bind(featureIconsMenuButton);
}

// The panel hangs from its top edge and grows by a row for every six badges.
Element<Node> BadgesView::Menu()
{
    // Lies behind the panel and covers the page, so a tap beside the panel closes the menu;
    // BlockInput keeps taps on the panel itself from reaching it.
    auto quit = Make<Button>().Cover().Named("quitFeaturesMenuButton").OnClick([this] { SetMenuOpen(false); });
    quit->SetAnswersBackKey(true);
    quit->Add(Make<Box>(kit::Dim.WithAlpha(0.6f)).Fill().Margin(0, -50));
    auto panel = Make<Box>(kit::Raised({kit::Dusk, kit::Night}, kit::Radius::Panel))
                     .Padding({12, 36, 12, 4})
                     .At(Anchor::Top, {0, Edge.y + MenuButtonHeight + 16})
                     .BlockInput()
                     .With(Make().AsGrid(MenuColumns, 0).Bind(menuBadges));
    return kit::Stack(quit, panel).Fill().Hidden().Bind(featureIconsMenuContainer);
}

KGBadgeView& BadgesView::PlaceBadge(BadgeSpot spot)
{
    const bool left = spot == BadgeSpot::BottomLeft;
    const Vec2 corner = left ? Anchor::BottomLeft : Anchor::BottomRight;
    return spots->Add(Make<KGBadgeView>().Height(200).Align(Anchor::Top).At(corner, {left ? 40.0f : -40.0f, -36}));
}

KGBadgeView* BadgesView::CreateBadge(BadgeLocation location)
{
    // A Menu badge skips this branch, because a badge in the menu also needs FitBadge. A full
    // column falls through to the same place.
    if (Node* column = Manager(location).GetAvailableContainer(); column && location != BadgeLocation::Menu)
        return &column->Add(Make<KGBadgeView>());
    if (Node* menu = _menu.GetAvailableContainer()) {
        auto& badge = menu->Add(Make<KGBadgeView>());
        FitBadge(badge, true);
        return &badge;
    }
    return nullptr;
}

void BadgesView::Arrange()
{
    // Moving comes before sorting, so that a badge which changes its parent is sorted among its
    // new siblings, and the menu's count below includes it.
    for (const BadgeLocation location : {BadgeLocation::LobbyLeft, BadgeLocation::LobbyRight})
        KeepTheHighest(location);
    for (const BadgeContainerManager* location : {&_menu, &_lobbyLeft, &_lobbyRight})
        location->SortByPriority();

    const bool menuIsEmpty = menuBadges->ChildCount() == 0;
    featureIconsMenuButton->SetActive(!menuIsEmpty);
    // Without the menu button the left column moves up by 148 + 16 = 164 into its place, from 188
    // to 24, level with the right one.
    leftBadges->SetPosition({0, menuIsEmpty ? -MenuButtonHeight - Gap : 0});
    if (menuIsEmpty)
        SetMenuOpen(false);
}

// A column shows its highest badges, and the menu the rest: the home screen looks the same at every start, whatever
// order the features registered their badges in. Equal priorities go by their ids.
void BadgesView::KeepTheHighest(BadgeLocation location)
{
    // Looking at the first container is enough, as Build gives each location just one.
    Node& column = *Manager(location).containers.front().Container;
    const std::size_t capacity = Manager(location).containers.front().Max;
    std::vector<KGBadgeView*> badges;
    // A badge that went to the menu for want of room still has its column as Data->Location. That
    // is how it is found here, and how it can return when a higher one leaves.
    for (const Node* parent : {&column, static_cast<Node*>(menuBadges.Get())})
        for (Node* child : parent->Children())
            if (auto* badge = dynamic_cast<KGBadgeView*>(child);
                badge && badge->IsActive() && badge->Data && badge->Data->Location == location)
                badges.push_back(badge);
    // The priority is negated so that it falls while the ids rise: priority 5 with id "b" comes
    // before priority 3 with id "a".
    std::ranges::sort(badges, [](const KGBadgeView* a, const KGBadgeView* b) {
        return std::tuple(-a->Data->Priority, a->Data->EventId) < std::tuple(-b->Data->Priority, b->Data->EventId);
    });
    // With a capacity of 4 and six badges, indices 0 to 3 belong in the column and 4 and 5 in the
    // menu.
    for (std::size_t i = 0; i < badges.size(); ++i) {
        KGBadgeView& badge = *badges[i];
        const bool shown = i < capacity;
        if (badge.Parent() == (shown ? &column : menuBadges.Get()))
            continue;
        badge.SetParent(shown ? column : *menuBadges);
        FitBadge(badge, !shown);
    }
}

void BadgesView::FitBadge(KGBadgeView& badge, bool inMenu)
{
    badge.SetHeight(inMenu ? Extent(MenuRowHeight) : Extent::Fit());
    // A fresh Flow supplies the default alignment, which undoes the menu's when a badge returns to
    // its column.
    badge.EditFlow().alignment = inMenu ? Anchor::Top : Flow{}.alignment;
}

void BadgesView::Clear()
{
    for (const BadgeContainerManager* location : {&_menu, &_lobbyLeft, &_lobbyRight})
        location->ClearContainer();
    Arrange();
}

bool BadgesView::IsInMenu(const KGBadgeView& badge) const
{
    return badge.IsWithin(*menuBadges);
}

void BadgesView::SetMenuOpen(bool open)
{
    // The container's active state is the only record of whether the menu is open; the button's
    // click reads it back to toggle.
    featureIconsMenuContainer->SetActive(open);
    menuButtonActiveImage->SetActive(open);
    menuButtonInactiveImage->SetActive(!open);
}

BadgeContainerManager& BadgesView::Manager(BadgeLocation location)
{
    switch (location) {
    case BadgeLocation::Menu: return _menu;
    case BadgeLocation::LobbyLeft: return _lobbyLeft;
    case BadgeLocation::LobbyRight: return _lobbyRight;
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range("location");
}

} // namespace KGInfrastructure

#pragma once

#include "ui/View.h"
#include "ui/badges/BadgeLocation.h"
#include "ui/badges/view/BadgeContainerManager.h"

namespace KGInfrastructure {

// The two places beside the Battle button.
enum class BadgeSpot { BottomLeft, BottomRight };

// The badges of the stage's page: the feature menu's button and four badges down the left, five down the right, and
// the menu, which drops down over the page. They take 180 at each side of the page's first 1120, and 210 at each side
// of its last 240; the rest is the stage's.
class BadgesView : public Node {
public:
    // For a feature whose badge is not dynamic, to put in its BadgeSlot. It stays through a world switch.
    KGBadgeView& PlaceBadge(BadgeSpot spot);

    // In the menu when the location is full, and null when that is full too.
    KGBadgeView* CreateBadge(BadgeLocation location);

    // After badges have come or gone: sorts them, and offers the menu only if there is something in it.
    void Arrange();

    // Destroys all that CreateBadge has made.
    void Clear();

    bool IsInMenu(const KGBadgeView& badge) const;
    void SetMenuOpen(bool open);
    void SetMenuRed(bool red) { menuButtonRedIndication->SetActive(red); }

    // The button toggles the container.
    BOUND(Button, featureIconsMenuButton);
    BOUND(Node, featureIconsMenuContainer);

protected:
    void Build() override;

private:
    Element<Node> MenuButton();
    Element<Node> Menu();
    BadgeContainerManager& Manager(BadgeLocation location);
    void KeepTheHighest(BadgeLocation location);
    static void FitBadge(KGBadgeView& badge, bool inMenu);

    BadgeContainerManager _menu;
    BadgeContainerManager _lobbyLeft;
    BadgeContainerManager _lobbyRight;
    BOUND(Node, menuBadges);
    BOUND(Node, leftBadges);
    BOUND(Node, rightBadges);
    BOUND(Node, spots);
    BOUND(Node, menuButtonActiveImage);
    BOUND(Node, menuButtonInactiveImage);
    BOUND(Node, menuButtonRedIndication);
};

} // namespace KGInfrastructure

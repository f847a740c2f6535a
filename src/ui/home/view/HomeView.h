#pragma once

#include "ui/View.h"
#include "ui/home/HomeMode.h"

#include <array>

namespace KGInfrastructure {

class BadgesView;
class HomeTab;
class TopBar;

// The home screen: the top bar, five tabs with a page each, and on the stage's page the badges. The pages are empty,
// and features fill them from app/wiring:
//
//     auto& view = scene.home->Page(HomeMode::Workshop).Add(Make<WorkshopView>().Fill());
//     Node& redDot = scene.home->Tab(HomeMode::Workshop).RedDot();
class HomeView : public Node {
public:
    // The room between the top bar and the tabs, 1080 x 1536, active while its tab is selected. The middle tab reaches
    // 60 into it from below. The stage's page has the sky behind it and the badges over it: see BadgesView.
    Node& Page(HomeMode mode) const;

    HomeTab& Tab(HomeMode mode) const;
    TopBar& Bar() const;
    BadgesView& Badges() const;

    // Covers the whole screen, over everything else on it: for the side menu.
    Node& Overlay() const { return *overlay; }

    void SelectTab(HomeMode mode);
    void DeselectTabs();

protected:
    void Build() override;

private:
    struct Mode {
        Ref<Node> content;
        Ref<Node> page;
        Ref<HomeTab> tab;
    };

    const Mode& At(HomeMode mode) const { return _modes.at(static_cast<std::size_t>(mode)); }
    void Select(const Mode* selected);

    std::array<Mode, 5> _modes;
    BOUND(BadgesView, badges);
    BOUND(TopBar, topBar);
    BOUND(Node, overlay);
};

} // namespace KGInfrastructure

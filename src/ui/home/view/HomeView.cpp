/*
 * Lays out the home screen and switches between its pages. Build walks the table of tabs once and
 * fills a Mode for each: a padded frame, the page inside it and the tab. SelectTab and
 * DeselectTabs both end in Select, which shows and hides the frames. Build has to run before
 * Select and the accessors, since they dereference what it stored.
 */
#include "ui/home/view/HomeView.h"

#include "ui/badges/view/BadgesView.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/home/view/HomeTab.h"
#include "ui/home/view/TopBar.h"
#include "ui/kit/Kit.h"
#include "ui/sounds/SoundComponenet.h"

namespace KGInfrastructure {
namespace {

struct TabLook {
    HomeMode mode;
    const char* label;
    const char* icon;
    ButtonID button;
};

// Each HomeMode needs a row here. Build fills _modes by the enum's value and Select goes through
// the whole array, so an entry left out would be an empty reference.
constexpr TabLook Tabs[] = {
    {HomeMode::Workshop, "Workshop", "ui/hammer", ButtonID::OpenWorkshopScenario},
    {HomeMode::Inventory, "Eggs", "ui/nest", ButtonID::OpenInventoryScenario},
    {HomeMode::Stage, "Stage", "ui/swords", ButtonID::OpenStageScenario},
    {HomeMode::Clan, "Clan", "ui/banner", ButtonID::OpenClans},
    {HomeMode::Equipment, "Equipment", "ui/shield", ButtonID::OpenEquipment},
};

constexpr float TabBarHeight = 170;

Element<Node> TabBar()
{
    return Make<Box>(kit::Night)
        .Named("TabBar")
        .At(Anchor::Bottom)
        .Size(Extent::Fill(), TabBarHeight)
        .AsRow(0)
        .Align(Anchor::Bottom)
        .BlockInput()
        .With(Make<Box>(kit::Ink).FillWidth().Height(kit::Outline).At(Anchor::Top));
}

} // namespace

void HomeView::Build()
{
    Add(kit::Page());
    auto tabBar = TabBar();
    for (const TabLook& look : Tabs) {
        Mode& mode = _modes.at(static_cast<std::size_t>(look.mode));
        const bool isStage = look.mode == HomeMode::Stage;
        // On a screen 1920 high the bars take 214 and 170, which leaves the page 1536.
        const Insets betweenBars{0, TopBar::Height, 0, TabBarHeight};

        mode.content = Add(Make().Named(NameOf(look.mode) + "Page").Fill().Padding(betweenBars).Hidden());
        mode.page = mode.content->Add(Make().Fill());
        if (isStage) {
            // The page was added first, so the sky has to move to index 0 to lie behind it.
            mode.content->Add(kit::Backdrop("scenery/home-sky")).SetSiblingIndex(0);
            mode.content->Add(Make<BadgesView>().Fill().Bind(badges));
        }
        mode.tab = tabBar->Add(Make<HomeTab>(look.label, look.icon, isStage)
                .Named(NameOf(look.mode) + "Tab")
                .WithComponent<ButtonWrapper>(look.button)
                .WithComponent<SoundComponenet>());
    }
    // Added after the pages, so that the taller stage tab is drawn over them.
    Add(std::move(tabBar));
    Add(Make<TopBar>().At(Anchor::Top).Bind(topBar));
    Add(Make().Fill().Bind(overlay));
}

Node& HomeView::Page(HomeMode mode) const
{
    return *At(mode).page;
}

HomeTab& HomeView::Tab(HomeMode mode) const
{
    return *At(mode).tab;
}

TopBar& HomeView::Bar() const
{
    return *topBar;
}

BadgesView& HomeView::Badges() const
{
    return *badges;
}

void HomeView::SelectTab(HomeMode mode)
{
    Select(&At(mode));
}

void HomeView::DeselectTabs()
{
    Select(nullptr);
}

void HomeView::Select(const Mode* selected)
{
    // A null selection equals no entry, so every tab is deselected and every page hidden.
    for (const Mode& mode : _modes) {
        mode.tab->SetSelected(&mode == selected);
        if (&mode != selected)
            mode.content->SetActive(false);
    }
    if (selected)
        selected->content->SetActive(true);
    // From any other tab the back key leads to the stage.
    const Mode& stage = At(HomeMode::Stage);
    stage.tab->SetAnswersBackKeyLast(selected && selected != &stage);
}

} // namespace KGInfrastructure

/*
 * Shows the workshop's page: a header with total damage and health above a scrolling list of
 * categories. Open makes an empty container for each category, and AddTile then puts tiles into
 * them by name, so tiles can be added only after Open. The totals are read again on each update,
 * so they follow the stats while the page is open.
 */
#include "progression/workshop/view/WorkshopView.h"

#include "progression/workshop/WorkshopService.h"
#include "progression/workshop/view/WorkshopUpgradeTile.h"
#include "shell/tutorials/TutorialItem.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/CategoryView.h"

namespace Workshop {
namespace {

Element<Node> Total(std::string_view icon, std::string name, Bound<Text>& value)
{
    return kit::Counter(kit::Icon(icon, 60), kit::Quiet(std::move(name)).FontSize(36), kit::Spacer(),
        kit::LightNumber().FontSize(50).Bind(value))
        .Size(Extent::Fill(), 80)
        .Margin({70, 0, 0, 0});
}

} // namespace

void WorkshopView::Build()
{
    auto header = kit::Header("scenery/workshop")
                      .With(kit::Title("Workshop").Margin({70, 0, 0, 0}), Total("ui/swords", "Damage", damageText),
                          Total("ui/heart", "Health", healthText))
                      .WithComponent<Tutorials::TutorialItem>(
                          std::vector<Tutorials::TutorialItemData>{{Tutorials::TutorialId::Workshop, false, {{1}}}});

    // The end of the list leaves room for the middle tab, which reaches into the page.
    auto list = kit::Column().Spacing(28).FillWidth().Padding({kit::ScreenMargin, 20, kit::ScreenMargin, 88});
    Add(kit::Column(header, kit::ScrollList(list.Bind(workshopContent)).Bind(workshopScrollRect)).Spacing(0).Fill());
    // The page stays hidden until Open.
    SetActive(false);
}

void WorkshopView::Open(const std::vector<std::string>& categories)
{
    // Old headings and the references to their containers go together, so that opening twice
    // doesn't double the list.
    workshopContent->DestroyChildren();
    _containers.clear();
    for (const std::string& name : categories) {
        auto& category = workshopContent->Add(Make<CategoryView>());
        category.Initialize(name);
        _containers.Set(name, category.GetContainer());
    }
    SetActive(true);
    workshopScrollRect->SetOffset(0);
    // Fills the totals now, without waiting for the first update.
    ShowTotals();
}

// The tiles go as well, so each opening builds new ones. The container references remain until the
// next Open, so no tile may be added in between.
void WorkshopView::Close()
{
    SetActive(false);
    workshopContent->DestroyChildren();
}

WorkshopUpgradeTile& WorkshopView::AddTile(std::string_view category)
{
    return _containers.At(category)->Add(Make<WorkshopUpgradeTile>());
}

void WorkshopView::ShowTotals()
{
    const auto* workshop = ServiceLocator::Find<WorkshopService>();
    // Without a service or a player, the texts stay as they are.
    if (!workshop || !workshop->Player())
        return;
    damageText->SetText(workshop->GetTotalEffectValue(WorkshopUpgradeType::Attack));
    healthText->SetText(workshop->GetTotalEffectValue(WorkshopUpgradeType::Health));
}

} // namespace Workshop

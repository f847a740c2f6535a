/*
 * Lays out the collection tab, with the team's pedestals in the header and one shelf of cards per
 * rarity below. Build makes the empty containers; PrepareStages and PrepareHolders then bring each
 * to the wanted number of widgets and return them in order for the caller to fill.
 */
#include "items/eggs/view/InventoryView.h"

#include "items/eggs/view/EggLooks.h"
#include "items/eggs/view/InventoryCharacterStageWidget.h"
#include "items/eggs/view/InventoryEggHolderWidget.h"
#include "shell/tutorials/TutorialItem.h"
#include "ui/kit/Kit.h"

namespace Eggs {
namespace {

using Items::Rarity;

// Leaves the parent with exactly `count` children, all active, making those that it lacks from their index.
template <class Widget, class MakeWidget>
std::vector<Widget*> Prepare(Node& parent, std::size_t count, MakeWidget make)
{
    // Trims from the end, so the remaining widgets keep their indices: going from 5 to 3 removes
    // the child at index 3 twice. The loop relies on Destroy taking the child out of the parent at
    // once.
    while (parent.ChildCount() > count)
        parent.Child(count).Destroy();
    while (parent.ChildCount() < count)
        parent.Add(make(static_cast<int>(parent.ChildCount())));

    std::vector<Widget*> widgets;
    for (Node* child : parent.Children()) {
        child->SetActive(true);
        // The cast is unchecked, so the parent may hold nothing but widgets of this type. The
        // parent keeps ownership; a pointer is good until a later call with a smaller count
        // removes its widget.
        widgets.push_back(static_cast<Widget*>(child));
    }
    return widgets;
}

} // namespace

void InventoryView::Build()
{
    auto shelves = kit::Column().FillWidth().Spacing(32).Padding({kit::ScreenMargin, 24, kit::ScreenMargin, 96});
    for (const Rarity rarity : ValuesOf<Rarity>()) {
        // None gets no shelf, so PrepareHolders must not be asked for it.
        if (rarity == Rarity::None)
            continue;
        Shelf& shelf = _shelves[rarity];
        shelves->Add(kit::Column(kit::Divider(kit::Heading(NameOf(rarity)).Into(shelf.heading), kit::Violet),
            kit::Grid(4).Into(shelf.holders))
                .FillWidth()
                .Named(NameOf(rarity) + "Eggs")
                .Into(shelf.section));
    }

    Add(kit::Page().With(kit::Header("scenery/header-collection", 400)
                             .Padding({16, 16, 16, 20})
                             .With(kit::Title("Your Team"), kit::Spacer(),
                                 kit::Row()
                                     .Spacing(0)
                                     .FillWidth()
                                     .Bind(characterStages)
                                     .WithComponent<Tutorials::TutorialItem>(std::vector<Tutorials::TutorialItemData>{
                                         {Tutorials::TutorialId::Inventory, false, {{2}}}}))
                             .Spacing(0),
        kit::ScrollList(std::move(shelves)).Bind(eggList)));
}

std::vector<InventoryCharacterStageWidget*> InventoryView::PrepareStages(std::size_t count)
{
    return Prepare<InventoryCharacterStageWidget>(*characterStages, count,
        [](int index) { return Make<InventoryCharacterStageWidget>(index); });
}

std::vector<InventoryEggHolderWidget*> InventoryView::PrepareHolders(Rarity rarity, std::size_t count)
{
    const Shelf& shelf = _shelves.At(rarity);
    // Hides the heading along with the grid when a rarity has no cards.
    shelf.section->SetActive(count > 0);
    shelf.heading->SetColor(ColorOf(rarity));
    return Prepare<InventoryEggHolderWidget>(*shelf.holders, count,
        [](int) { return Make<InventoryEggHolderWidget>(); });
}

} // namespace Eggs

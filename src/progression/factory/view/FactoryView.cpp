/*
 * Lays out the factory screen and keeps a map from each category name to the node that holds its
 * tiles. The service clears it, adds the categories, then adds tiles to them, and later sets the
 * bound texts, button and overlays directly.
 */
#include "progression/factory/view/FactoryView.h"

#include "progression/factory/view/FactoryTileWidget.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/CategoryView.h"

namespace Factory {

void FactoryView::Build()
{
    auto total = kit::Counter(kit::Icon("ui/gold", 56), kit::LightNumber().FontSize(36).OneLine().Bind(totalText));
    auto header = kit::Header("scenery/header-factory", 300).With(kit::Title("Factory"), total);

    auto list = kit::Column().Spacing(16).FillWidth().Padding({kit::ScreenMargin, 8, kit::ScreenMargin, 32});
    auto lock = kit::Column(kit::Icon("ui/lock", 120), kit::Heading("Locked").FontSize(56),
        kit::LightBody().Align(Anchor::Center).Bind(lockText))
                    .Spacing(16)
                    .Padding(kit::ScreenMargin * 2, 0);
    // Hidden until the service's Tick finds the factory locked. It is stacked over the list alone,
    // so the header and the footer with its back button stay uncovered.
    auto curtain = Make<Box>(kit::Dim, 0).Cover().BlockInput().With(std::move(lock)).Hidden().Bind(lockOverlay);

    auto claimAll = kit::PrimaryButton("Claim All").Width(360).Bind(claimAllButton);
    claimAll->Add(kit::RedDot().Hidden().Bind(redDot));
    auto footer = kit::Footer().With(kit::BackButton().WithComponent<ButtonWrapper>(ButtonID::EnterHomeScreen),
        kit::Spacer(), std::move(claimAll));

    Add(kit::Page().With(header,
        kit::Stack(kit::ScrollList(std::move(list).Bind(tilesContainer)).Bind(scrollView), std::move(curtain)).Fill(),
        footer));
}

void FactoryView::ScrollToTop()
{
    scrollView->SetOffset(0);
}

void FactoryView::Clear()
{
    // Both must go together: a name left in the map would make HasCategory true for a heading that
    // no longer exists, and AddTile would use its destroyed container.
    tilesContainer->DestroyChildren();
    _containers.clear();
}

void FactoryView::AddCategory(std::string_view name)
{
    auto& category = tilesContainer->Add(Make<CategoryView>());
    category.Initialize(name);
    category.SetName(fmt::format("{}Category", name));
    // Tiles go into the category's inner container, not beside its heading.
    _containers.Set(name, category.GetContainer());
}

FactoryTileWidget& FactoryView::AddTile(std::string_view category)
{
    return _containers.At(category)->Add(Make<FactoryTileWidget>());
}

std::vector<FactoryTileWidget*> FactoryView::Tiles() const
{
    std::vector<FactoryTileWidget*> tiles;
    // The cast is unchecked, so these containers must hold nothing but the widgets that AddTile
    // puts there.
    for (const auto& [name, container] : _containers)
        for (Node* child : container->Children())
            tiles.push_back(static_cast<FactoryTileWidget*>(child));
    return tiles;
}

} // namespace Factory

/*
 * Stacks a headed divider above a column that starts empty, both as wide as the section.
 */
#include "ui/widgets/CategoryView.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void CategoryView::Build()
{
    SetWidth(Extent::Fill());
    Add(kit::Column(kit::Divider(kit::Heading().FontSize(52).Bind(categoryText), kit::Violet),
        kit::Column().FillWidth().Bind(categoryContainer))
            .FillWidth());
}

void CategoryView::Initialize(std::string_view categoryName)
{
    categoryText->SetText(categoryName);
}

const std::string& CategoryView::GetCategory() const
{
    // The name is kept only in the heading, so this returns whatever text was last set there.
    return categoryText->GetText();
}

} // namespace KGInfrastructure

/*
 * Adds both notes and leaves the choice to Awake, which needs the bindings that Build makes.
 */
#include "player/accounts/view/ProviderView.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void ProviderView::Build()
{
    Add(kit::Note("This cannot be undone, not even from a backup of your phone.").Bind(ios));
    Add(kit::Note("This cannot be undone, not even by signing in again.").Bind(android));
}

void ProviderView::Awake()
{
    ios->SetActive(false);
    android->SetActive(true);
}

} // namespace KGInfrastructure

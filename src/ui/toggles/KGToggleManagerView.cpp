/*
 * Keeps one tab of a group selected. The manager's Activate hands itself to each tab, and from
 * then on a tap goes through OnSelected to OnToggleClicked, which activates the tapped tab and
 * deactivates the others. A tab added after Activate has no manager yet, so its taps select
 * nothing until Activate runs again.
 */
#include "ui/toggles/KGToggleManagerView.h"

#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/kit/Buttons.h"

#include <algorithm>

namespace KGInfrastructure {

Button& KGToggleView::Toggle() const
{
    return dynamic_cast<Button&>(GetNode());
}

void KGToggleView::Initialize(KGToggleManagerView& manager)
{
    _manager = manager;
    if (!defaultToggle)
        return;
    Toggle().Click();
    // Unlike a tap, this selects the tab even if its button is not interactable.
    OnSelected();
}

void KGToggleView::OnPointerClick(const PointerEvent&)
{
    if (Toggle().IsInteractable())
        OnSelected();
}

void KGToggleView::OnSelected()
{
    if (_manager)
        _manager->OnToggleClicked(*this);
}

void KGToggleView::Show(bool active)
{
    for (const Ref<Node>& object : activeObjects)
        TrySetActive(object, active);
    for (const Ref<Node>& object : inactiveObjects)
        TrySetActive(object, !active);
    TrySetSprite(toggleImage, active ? activeSprite : inactiveSprite);
    if (auto* tab = dynamic_cast<kit::TabButton*>(&GetNode()))
        tab->SetSelected(active);
}

KGToggleView& KGToggleManagerView::AddTab(Button& button, const Ref<Node>& page)
{
    auto& toggle = button.AddComponent<KGToggleView>();
    if (page)
        toggle.activeObjects = {page};
    AddToggle(toggle);
    return toggle;
}

void KGToggleManagerView::AddToggle(KGToggleView& toggle)
{
    std::erase(_toggleViews, nullptr);
    _toggleViews.emplace_back(toggle);
}

void KGToggleManagerView::RemoveToggle(const KGToggleView& toggle)
{
    const auto found = std::ranges::find(_toggleViews, &toggle, &Ref<KGToggleView>::Get);
    if (found != _toggleViews.end())
        _toggleViews.erase(found);
}

void KGToggleManagerView::Activate()
{
    // With no default tab nothing is selected here, and the pages stay as they were.
    for (const Ref<KGToggleView>& toggle : Tabs())
        if (toggle)
            toggle->Initialize(*this);
}

void KGToggleManagerView::OnToggleClicked(const KGToggleView& clickedToggle)
{
    // Tabs are handled in group order, so each needs its own page: if two shared one, selecting
    // the first would show it and the second would then hide it.
    for (const Ref<KGToggleView>& toggle : Tabs()) {
        if (toggle.Get() == &clickedToggle)
            toggle->Activate();
        else if (toggle)
            toggle->Deactivate();
    }
}

} // namespace KGInfrastructure

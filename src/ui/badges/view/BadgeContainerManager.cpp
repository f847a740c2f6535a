/*
 * Works through a location's containers in the order of the vector: the first with room is offered
 * for the next badge, and listing and sorting follow the same order.
 */
#include "ui/badges/view/BadgeContainerManager.h"

#include "ui/badges/view/KGBadgeView.h"

#include <algorithm>

namespace KGInfrastructure {

Node* BadgeContainerManager::GetAvailableContainer() const
{
    // Inactive children count as well, so a hidden badge still takes up a place here, though
    // GetAllBadges leaves it out.
    for (const auto& [container, max] : containers)
        if (container->ChildCount() < max)
            return container.Get();
    return nullptr;
}

std::vector<KGBadgeView*> BadgeContainerManager::GetAllBadges() const
{
    std::vector<KGBadgeView*> badges;
    for (const BadgeContainer& container : containers)
        for (Node* child : container.Container->Children())
            if (auto* badge = dynamic_cast<KGBadgeView*>(child); badge && badge->IsActive())
                badges.push_back(badge);
    return badges;
}

void BadgeContainerManager::SortByPriority() const
{
    std::vector<KGBadgeView*> badges = GetAllBadges();
    std::ranges::stable_sort(badges, std::greater(),
        [](const KGBadgeView* badge) { return badge->Data ? badge->Data->Priority : 0; });
    // Each badge in turn goes to the end of its own parent: priorities 1, 5, 3 are visited as 5,
    // 3, 1 and end up in that order.
    for (KGBadgeView* badge : badges)
        badge->SetSiblingIndex(badge->Parent()->ChildCount());
}

void BadgeContainerManager::ClearContainer() const
{
    for (const BadgeContainer& container : containers)
        container.Container->DestroyChildren();
}

} // namespace KGInfrastructure

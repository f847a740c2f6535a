#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

class KGBadgeView;

// Holds nothing but badges, up to `Max` of them.
struct BadgeContainer {
    Ref<Node> Container;
    std::size_t Max = 0;
};

// The containers of one location, which are filled one after another.
class BadgeContainerManager {
public:
    // Null when all are full.
    Node* GetAvailableContainer() const;

    // The active ones, container by container.
    std::vector<KGBadgeView*> GetAllBadges() const;

    // Highest first. Equals keep their order, and no badge changes its container.
    void SortByPriority() const;

    void ClearContainer() const;

    std::vector<BadgeContainer> containers;
};

} // namespace KGInfrastructure

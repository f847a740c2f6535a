/*
 * Keeps the entries sorted by priority and mirrors that order in the sibling indices.
 */
#include "ui/widgets/PriorityTransform.h"

#include <algorithm>

namespace KGInfrastructure {

void PriorityTransform::AddChildren(Node& child, int priority)
{
    child.SetParent(*this);
    // Dropping the child's old entry lets a repeated call change its priority without a duplicate.
    std::erase_if(_entries, [&child](const Entry& entry) { return !entry.node || entry.node.Get() == &child; });
    _entries.insert(std::ranges::upper_bound(_entries, priority, {}, &Entry::priority), {child, priority});
    for (std::size_t i = 0; i < _entries.size(); ++i)
        _entries[i].node->SetSiblingIndex(i);
}

} // namespace KGInfrastructure

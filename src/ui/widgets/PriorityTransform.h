#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

// A container that draws its children by priority: the higher over the lower, and among equals the newer on top.
class PriorityTransform : public Node {
public:
    // Takes the node from the parent that it has.
    void AddChildren(Node& child, int priority);

private:
    struct Entry {
        Ref<Node> node;
        int priority;
    };

    std::vector<Entry> _entries;
};

} // namespace KGInfrastructure

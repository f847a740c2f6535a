#pragma once

#include "base/OrderedMap.h"
#include "ui/View.h"

namespace Factory {

class FactoryTileWidget;

// The factory's screen: the gold that its tiles have yielded, a list of tiles under a heading for each kind of reward,
// and a button that claims every ready yield at once. While the factory is locked a curtain covers the list. The
// service fills it and keeps its figures.
class FactoryView : public Node {
public:
    void ScrollToTop();
    void Clear();

    bool HasCategory(std::string_view name) const { return _containers.Contains(name); }
    void AddCategory(std::string_view name);

    // Throws for a category that has no heading.
    FactoryTileWidget& AddTile(std::string_view category);
    std::vector<FactoryTileWidget*> Tiles() const;

    BOUND(Text, totalText);
    BOUND(Button, claimAllButton);
    BOUND(Node, redDot);
    BOUND(Node, lockOverlay);
    BOUND(Text, lockText);

protected:
    void Build() override;

private:
    OrderedMap<std::string, Ref<Node>> _containers;
    BOUND(ScrollView, scrollView);
    BOUND(Node, tilesContainer);
};

} // namespace Factory

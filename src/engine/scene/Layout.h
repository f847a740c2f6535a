#pragma once

#include "engine/scene/Placement.h"

namespace Engine {

class Node;

// Turns placements and flows into rectangles. Widths are settled from the top down and heights follow from them,
// since wrapped text grows taller as it gets narrower. Only nodes that changed, and those above them, are revisited.
class Layout {
public:
    static void Update(Node& root);

private:
    static float PreferredWidth(Node& node);
    static float PreferredHeight(Node& node, float width);
    static float OuterHeight(Node& child);

    // Decide the width of each child in the flow.
    static void OfferWidths(Node& node, float room);
    static void OfferRowWidths(Node& row, float room);
    static float CellWidth(Node& grid, float room);
    static float ResolveWidth(Node& child, float room);
    static float ResolveHeight(Node& child, float room);

    template <class Visit>
    static void ForEachInFlow(Node& node, Visit visit);
    template <class Visit>
    static void ForEachGridRow(Node& grid, Visit visit);
    static float FlowHeight(Node& node);

    static void Arrange(Node& node, Base::Rect frame);
    static void ArrangeRow(Node& row, Base::Rect area);
    static void ArrangeColumn(Node& column, Base::Rect area);
    static void ArrangeGrid(Node& grid, Base::Rect area);
    static void Place(Node& child, Base::Rect cell, float height, Base::Vec2 alignment);
};

} // namespace Engine

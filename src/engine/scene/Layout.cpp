/*
 * Gives nodes their frames, starting from the root and recursing through Arrange and Place.
 * Arrange first offers widths to the children, then resolves their heights at those widths and
 * places them as the flow's kind demands. Measuring runs the other way, from the children up, and
 * its results stay in _measured until Node::InvalidateLayout resets them; a negative size means
 * not measured. A child's offeredWidth must be set before its height is asked for, because the
 * height is measured at that width.
 */
#include "engine/scene/Layout.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace Engine {

using Base::Rect;
using Base::Vec2;
using Kind = Extent::Kind;

// Inactive children take no room at all, and floating ones are placed separately by Arrange.
template <class Visit>
void Layout::ForEachInFlow(Node& node, Visit visit)
{
    for (const auto& child : node._children)
        if (child->_active && !child->_placement.floating)
            visit(*child);
}

// Calls visit(first, last, count, height) for each row, whose children are those in the flow from first up to last.
template <class Visit>
void Layout::ForEachGridRow(Node& grid, Visit visit)
{
    const auto& children = grid._children;
    // Seven children in three columns give rows of 3, 3 and 1. Children outside the flow may lie
    // within a row's range without being counted, so a visitor that walks the range must skip them
    // again.
    for (std::size_t first = 0, last = 0; first < children.size(); first = last) {
        int count = 0;
        float height = 0;
        // Fewer than one column is treated as one; otherwise last would never advance and the
        // outer loop would not end.
        for (; last < children.size() && count < std::max(grid._flow.columns, 1); ++last) {
            if (children[last]->_active && !children[last]->_placement.floating) {
                height = std::max(height, OuterHeight(*children[last]));
                ++count;
            }
        }
        // A tail of only inactive or floating children makes no row, and so adds no spacing.
        if (count > 0)
            visit(first, last, count, height);
    }
}

void Layout::Update(Node& root)
{
    // The root's two values are taken as its size whatever their kind, since there is no parent to
    // resolve them against.
    Arrange(root, {0, 0, root._placement.width.value, root._placement.height.value});
}

float Layout::PreferredWidth(Node& node)
{
    // A fixed width is returned without looking at the content or adding the padding, which then
    // takes its room from inside.
    if (node._placement.width.kind == Kind::Fixed)
        return node._placement.width.value;
    if (node._measured.width >= 0)
        return node._measured.width;

    const Flow& flow = node._flow;
    float widest = 0;
    float sum = 0;
    ForEachInFlow(node, [&](Node& child) {
        const float outer = PreferredWidth(child) + child._placement.margin.Horizontal();
        widest = std::max(widest, outer);
        sum += outer + flow.spacing.x;
    });
    float content = widest;
    // The sum holds one gap too many. Widths of 100 and 60 with a spacing of 10 sum to 180, which
    // leaves 170. A grid gives each column the widest child's width: 50 in three columns makes 60
    // * 3 - 10 = 170.
    if (flow.kind == Flow::Kind::Row)
        content = sum - flow.spacing.x;
    else if (flow.kind == Flow::Kind::Grid)
        content = (widest + flow.spacing.x) * float(flow.columns) - flow.spacing.x;
    // The node's own content and its children overlap rather than add up, so the larger one
    // counts. Margins are left out here; callers add them.
    return node._measured.width = std::max(content, node.MeasureWidth()) + flow.padding.Horizontal();
}

float Layout::PreferredHeight(Node& node, float width)
{
    if (node._placement.height.kind == Kind::Fixed)
        return node._placement.height.value;
    // The cached height holds for one width only, since wrapped content may need another height at
    // another width.
    if (node._measured.height >= 0 && node._measured.heightAtWidth == width)
        return node._measured.height;

    const float room = width - node._flow.padding.Horizontal();
    // Must come before FlowHeight, which measures the children at the widths offered here.
    OfferWidths(node, room);
    node._measured.heightAtWidth = width;
    return node._measured.height = std::max(FlowHeight(node), node.MeasureHeight(room)) + node._flow.padding.Vertical();
}

float Layout::OuterHeight(Node& child)
{
    return PreferredHeight(child, child._measured.offeredWidth) + child._placement.margin.Vertical();
}

float Layout::FlowHeight(Node& node)
{
    const Flow& flow = node._flow;
    float tallest = 0;
    // Starts one gap below zero, so that n children get n - 1 gaps: heights of 40 and 30 with a
    // spacing of 10 give 80. Without children the sum stays negative for a positive spacing and is
    // raised to 0 at the end.
    float sum = -flow.spacing.y;
    if (flow.kind == Flow::Kind::Grid) {
        ForEachGridRow(node, [&](std::size_t, std::size_t, int, float height) { sum += height + flow.spacing.y; });
    } else {
        ForEachInFlow(node, [&](Node& child) {
            tallest = std::max(tallest, OuterHeight(child));
            sum += OuterHeight(child) + flow.spacing.y;
        });
    }
    return flow.kind == Flow::Kind::Stack || flow.kind == Flow::Kind::Row ? tallest : std::max(sum, 0.0f);
}

float Layout::ResolveWidth(Node& child, float room)
{
    const Placement& placement = child._placement;
    // Margins come off before the kind is applied, and the result excludes them. In a room of 200
    // with margins of 10 on both sides, a fraction of 0.5 gives 90.
    room = std::max(room - placement.margin.Horizontal(), 0.0f);
    switch (placement.width.kind) {
    case Kind::Fill: return room;
    case Kind::Fraction: return room * placement.width.value;
    // Content is held to the room here, while a fixed width may exceed it.
    case Kind::Fit: return std::min(PreferredWidth(child), room);
    default: return PreferredWidth(child);
    }
}

float Layout::ResolveHeight(Node& child, float room)
{
    const Placement& placement = child._placement;
    room = std::max(room - placement.margin.Vertical(), 0.0f);
    switch (placement.height.kind) {
    case Kind::Fill: return room;
    case Kind::Fraction: return room * placement.height.value;
    // Unlike a width, a height that fits its content is not cut to the room, so tall content
    // overflows its parent.
    default: return PreferredHeight(child, child._measured.offeredWidth);
    }
}

void Layout::OfferWidths(Node& node, float room)
{
    if (node._flow.kind == Flow::Kind::Row) {
        OfferRowWidths(node, room);
        return;
    }
    const float cell = node._flow.kind == Flow::Kind::Grid ? CellWidth(node, room) : room;
    // In a stack or column each child may use the whole room, while a grid's children are held to
    // one cell.
    ForEachInFlow(node, [cell](Node& child) { child._measured.offeredWidth = ResolveWidth(child, cell); });
}

void Layout::OfferRowWidths(Node& row, float room)
{
    // The extra gap makes up for the loop, which takes one off for each child although the last
    // has none after it.
    float left = room + row._flow.spacing.x;
    float fitted = 0;
    float weights = 0;
    ForEachInFlow(row, [&](Node& child) {
        const Extent width = child._placement.width;
        // Filling children wait at 0 until the others have taken their share.
        const float offered = width.kind == Kind::Fill ? 0 : ResolveWidth(child, room);
        child._measured.offeredWidth = offered;
        left -= offered + child._placement.margin.Horizontal() + row._flow.spacing.x;
        fitted += width.kind == Kind::Fit ? offered : 0;
        weights += width.kind == Kind::Fill ? width.value : 0;
    });

    // Spare room goes to the children that fill; missing room is taken from those that fit their content.
    ForEachInFlow(row, [&](Node& child) {
        const Extent width = child._placement.width;
        // In a room of 300 with gaps of 10, a fixed 100 leaves 180, which weights of 1 and 2 split
        // into 60 and 120. In a room of 240 without gaps, fitting widths of 200 and 100 are 60
        // short and shrink by a factor of 0.8 to 160 and 80. The small tolerance keeps rounding
        // errors from shrinking anything.
        if (width.kind == Kind::Fill && left > 0 && weights > 0)
            child._measured.offeredWidth = left * width.value / weights;
        else if (width.kind == Kind::Fit && left < -0.01f && fitted > 0)
            child._measured.offeredWidth *= std::max(1 + left / fitted, 0.0f);
    });
}

float Layout::CellWidth(Node& grid, float room)
{
    // A room of 320 with three columns and gaps of 10 gives 330 / 3 - 10 = 100 per cell.
    const float share = (room + grid._flow.spacing.x) / float(std::max(grid._flow.columns, 1)) - grid._flow.spacing.x;
    float widest = 0;
    ForEachInFlow(grid, [&](Node& child) {
        const Placement& placement = child._placement;
        const bool fills = placement.width.kind == Kind::Fill;
        // One filling child is enough to ask for the full share. Otherwise the cells are only as
        // wide as the widest child with its margins, and never wider than the share.
        widest = std::max(widest, fills ? share : PreferredWidth(child) + placement.margin.Horizontal());
    });
    return std::min(widest, share);
}

void Layout::Arrange(Node& node, Rect frame)
{
    const bool resized = node._frame.Size() != frame.Size();
    node._frame = frame;
    // Child frames are relative to their parent, so a node that only moved needs no new
    // arrangement below it. The exchange stands first so that the flag is cleared on a resize too.
    if (!std::exchange(node._measured.stale, false) && !resized)
        return;

    const Rect whole{0, 0, frame.width, frame.height};
    const Rect area = whole.Inset(node._flow.padding);
    // Measuring may have left the children with widths offered for another room, so they are
    // offered again for the final one.
    OfferWidths(node, area.width);
    switch (node._flow.kind) {
    case Flow::Kind::Row: ArrangeRow(node, area); break;
    case Flow::Kind::Column: ArrangeColumn(node, area); break;
    case Flow::Kind::Grid: ArrangeGrid(node, area); break;
    case Flow::Kind::Stack:
        ForEachInFlow(node,
            [&](Node& child) { Place(child, area, ResolveHeight(child, area.height), node._flow.alignment); });
    }
    // Floating children ignore the padding and are resolved against the whole frame. Opposite
    // margins shift them without resizing: 20 on the left and -20 on the right move a child by 20.
    for (const auto& child : node._children) {
        if (child->_active && child->_placement.floating) {
            child->_measured.offeredWidth = ResolveWidth(*child, whole.width);
            Place(*child, whole, ResolveHeight(*child, whole.height), Anchor::Center);
        }
    }
}

void Layout::ArrangeRow(Node& row, Rect area)
{
    const Flow& flow = row._flow;
    const auto outerWidth = [](Node& child) {
        return child._measured.offeredWidth + child._placement.margin.Horizontal();
    };
    float used = -flow.spacing.x;
    ForEachInFlow(row, [&](Node& child) { used += outerWidth(child) + flow.spacing.x; });

    // The alignment says how much of the spare width goes before the first child: with 100 to
    // spare, 0.5 starts the row 50 in. If the children overflow, the spare is negative and the row
    // starts further left.
    float x = area.x + (area.width - used) * flow.alignment.x;
    ForEachInFlow(row, [&](Node& child) {
        // The cell is exactly as wide as the child with its margins, so the alignment matters only
        // vertically here.
        Place(child, {x, area.y, outerWidth(child), area.height}, ResolveHeight(child, area.height), flow.alignment);
        x += outerWidth(child) + flow.spacing.x;
    });
}

void Layout::ArrangeColumn(Node& column, Rect area)
{
    const Flow& flow = column._flow;
    const auto fills = [](const Node& child) { return child._placement.height.kind == Kind::Fill; };
    float left = area.height + flow.spacing.y;
    float weights = 0;
    ForEachInFlow(column, [&](Node& child) {
        // A filling child gives up only its margins and gap at this point; its height comes from
        // what is left.
        left -= (fills(child) ? 0 : ResolveHeight(child, area.height)) + child._placement.margin.Vertical() +
            flow.spacing.y;
        weights += fills(child) ? child._placement.height.value : 0;
    });

    // In a height of 500 with gaps of 10, a fixed 100 leaves 380, which weights of 1 and 3 split
    // into 95 and 285. When nothing is left, the filling children get a height of 0.
    const float perWeight = weights > 0 ? std::max(left, 0.0f) / weights : 0;
    // Filling children use up positive spare height, so the alignment then has nothing to move.
    float y = area.y + (left - perWeight * weights) * flow.alignment.y;
    ForEachInFlow(column, [&](Node& child) {
        const float height =
            fills(child) ? perWeight * child._placement.height.value : ResolveHeight(child, area.height);
        const float outer = height + child._placement.margin.Vertical();
        Place(child, {area.x, y, area.width, outer}, height, flow.alignment);
        y += outer + flow.spacing.y;
    });
}

void Layout::ArrangeGrid(Node& grid, Rect area)
{
    const Flow& flow = grid._flow;
    const float cell = CellWidth(grid, area.width);
    float y = area.y + (area.height - FlowHeight(grid)) * flow.alignment.y;
    ForEachGridRow(grid, [&](std::size_t first, std::size_t last, int count, float height) {
        // Normally a short last row is as wide as a full one and starts under the first column.
        // With alignLastRow its own count is used: one cell of 100 is aligned as 100, not as the
        // 320 of three cells with gaps of 10.
        const float used = (cell + flow.spacing.x) * float(flow.alignLastRow ? count : flow.columns) - flow.spacing.x;
        float x = area.x + (area.width - used) * flow.alignment.x;
        for (std::size_t i = first; i < last; ++i) {
            Node& child = *grid._children[i];
            if (!child._active || child._placement.floating)
                continue;
            // The flow's alignment has already moved the rows, so within its cell a child is
            // centred unless it has its own anchor.
            Place(child, {x, y, cell, height}, ResolveHeight(child, height), Anchor::Center);
            x += cell + flow.spacing.x;
        }
        y += height + flow.spacing.y;
    });
}

void Layout::Place(Node& child, Rect cell, float height, Vec2 alignment)
{
    const Vec2 size{child._measured.offeredWidth, height};
    const Rect room = cell.Inset(child._placement.margin);
    // The child's anchor overrides the flow's alignment. In a room of 200, a width of 80 at 1
    // starts 120 in, at the far edge.
    const Vec2 origin = room.Origin() + (room.Size() - size) * child._placement.anchor.value_or(alignment);
    Arrange(child, {origin.x, origin.y, size.x, size.y});
}

} // namespace Engine

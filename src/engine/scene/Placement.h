#pragma once

#include "base/Geometry.h"

#include <optional>

namespace Engine {

// Places in a rectangle, as fractions of it.
namespace Anchor {
inline constexpr Base::Vec2 TopLeft{0, 0}, Top{0.5f, 0}, TopRight{1, 0};
inline constexpr Base::Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Base::Vec2 BottomLeft{0, 1}, Bottom{0.5f, 1}, BottomRight{1, 1};
} // namespace Anchor

// How a node's width or height is found. A plain number is a fixed size.
struct Extent {
    enum class Kind { Fixed, Fit, Natural, Fill, Fraction };

    constexpr Extent(float fixed) : kind(Kind::Fixed), value(fixed) {}
    constexpr Extent(Kind kind, float value) : kind(kind), value(value) {}

    // As much as the content needs. A width is also held to the room there is, so that text wraps or shrinks.
    static constexpr Extent Fit() { return {Kind::Fit, 0}; }

    // As much as the content needs, whatever room there is.
    static constexpr Extent Natural() { return {Kind::Natural, 0}; }

    // All the room there is. Along a row or column, what the others leave is shared out by weight.
    static constexpr Extent Fill(float weight = 1) { return {Kind::Fill, weight}; }

    static constexpr Extent Fraction(float ofParent) { return {Kind::Fraction, ofParent}; }

    constexpr bool operator==(const Extent&) const = default;

    Kind kind;
    float value;
};

// Where a node asks to be in its parent.
struct Placement {
    Extent width = Extent::Fit();
    Extent height = Extent::Fit();
    Base::Insets margin; // May be negative, to hang over an edge or a neighbour.

    // Instead of the parent's alignment. In a row only y counts, and in a column only x.
    std::optional<Base::Vec2> anchor;

    // Anchored in the parent's whole rectangle, outside its flow, padding and size: a backdrop, a corner badge.
    bool floating = false;
};

// How a node lays out its active children.
struct Flow {
    enum class Kind { Stack, Row, Column, Grid };

    Kind kind = Kind::Stack; // A stack puts them on top of each other.
    Base::Vec2 spacing;
    Base::Insets padding;
    Base::Vec2 alignment = Anchor::Center;

    // A grid's cells are as wide as its widest child, or share the whole width when the children fill.
    int columns = 1;
    bool alignLastRow = false; // A short last row follows the alignment instead of starting at the left.
};

} // namespace Engine

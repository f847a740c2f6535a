#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/kit/Labels.h"

namespace kit {

// --- Grouping. Children are centred unless the group is told to Align them otherwise.

template <class... Children>
Element<Node> Row(Children&&... children)
{
    return Make().AsRow(24).With(std::move(children)...);
}

template <class... Children>
Element<Node> Column(Children&&... children)
{
    return Make().AsColumn(16).With(std::move(children)...);
}

template <class... Children>
Element<Node> Stack(Children&&... children)
{
    return Make().With(std::move(children)...);
}

Element<Node> Grid(int columns);

// Takes up what is left of a row or a column.
Element<Node> Spacer();

// A list that scrolls up and down in all the room it is given. `content` is usually a bound Column or Grid.
Element<ScrollView> ScrollList(Element<Node> content);

// --- Surfaces. Each is a padded column as wide as there is room; AsRow makes it a row.

Element<Box> Surface(const BoxStyle& style);

// Cream, for cards and list rows.
template <class... Children>
Element<Box> Panel(Children&&... children)
{
    return Surface(Raised(Palettes::Paper, Radius::Panel)).Padding({28, 24, 28, 24 + Lip}).With(std::move(children)...);
}

// A sandy hollow in a panel or a dialog.
template <class... Children>
Element<Box> Hollow(Children&&... children)
{
    return Surface(Flat(Sand.WithAlpha(0.7f), Radius::Button)).With(std::move(children)...);
}

// A dark hollow in a screen.
template <class... Children>
Element<Box> Well(Children&&... children)
{
    return Surface(Flat(Night, Radius::Tile)).With(std::move(children)...);
}

// A violet card on a screen, for what is locked or second in importance.
template <class... Children>
Element<Box> Tray(Children&&... children)
{
    return Surface(Framed(Color::Hex(0x4B3C96), Radius::Panel)).With(std::move(children)...);
}

// A dark pill for an icon and its amount.
template <class... Children>
Element<Box> Counter(Children&&... children)
{
    return Make<Box>(Night, Radius::Round).AsRow(12).Padding({12, 6, 28, 6}).With(std::move(children)...);
}

// --- Pop-ups

// The darkness behind a pop-up, which stops the pointer.
Element<Box> Dimmer();

// A cream window under a ribbon, which brings its own Dimmer and pops in. Its children form a column; add
// kit::CloseButton().Bind(closeButton) among them for the cross on its corner.
Element<Box> DialogFrame(Element<Text> ribbon);

template <class... Children>
Element<Box> Dialog(Element<Text> ribbon, Children&&... children)
{
    return DialogFrame(std::move(ribbon)).With(std::move(children)...);
}

template <class... Children>
Element<Box> Dialog(std::string title, Children&&... children)
{
    return Dialog(Ribbon(std::move(title)), std::move(children)...);
}

// --- Full screens

// The patterned dusk behind a screen or a tab, which stops the pointer. Its children form a column from the top.
Element<Box> Page();

// Scenery across the top of a page. Its children form a column at the right, beside the scenery's picture.
Element<Node> Header(std::string_view scenery, float height = 360);

// The strip along the bottom of a page: a row for its BackButton and whatever else belongs in thumb's reach.
Element<Box> Footer();

} // namespace kit

#pragma once

#include "base/Color.h"
#include "engine/scene/Node.h"

namespace Engine {

// A view's handle to one of its own nodes. The node takes the field's name, which is how scripts find it.
template <class T>
class Bound : public Ref<T> {
public:
    explicit Bound(const char* name) : _name(name) {}

    const char* Name() const { return _name; }

private:
    const char* _name;
};

// Declares such a field: BOUND(Button, claimButton);
#define BOUND(Type, field) ::Engine::Bound<Type> field = ::Engine::Bound<Type>(#field)

// A node on its way into the scene, with the words to declare it by:
//
//     Add(Make<Box>(color).Size(200, 80).At(Anchor::TopRight).Bind(badge).With(Make<Text>("New", style)));
//
// Whatever these words do not cover is done to the node itself, through -> or Apply.
template <class T>
class [[nodiscard]] Element {
public:
    template <class... Arguments>
    explicit Element(std::in_place_t, Arguments&&... arguments)
        : _node(std::make_unique<T>(std::forward<Arguments>(arguments)...))
    {
        AsNode().SetName(std::string(Base::TypeName<T>()));
        AsNode().Build();
    }

    template <std::derived_from<T> Derived>
    Element(Element<Derived>&& other) : _node(other.Release())
    {
    }

    T* operator->() const { return _node.get(); }
    T& operator*() const { return *_node; }
    std::unique_ptr<T> Release() { return std::move(_node); }

    // --- Identity and content

    template <class Field>
    Element&& Bind(Bound<Field>& field)
    {
        static_cast<Ref<Field>&>(field) = _node.get();
        return Named(field.Name());
    }
    template <class Field>
    Element&& Into(Ref<Field>& handle)
    {
        return handle = _node.get(), Self();
    }
    Element&& Named(std::string name) { return AsNode().SetName(std::move(name)), Self(); }

    template <class... Children>
    Element&& With(Children&&... children)
    {
        (AsNode().Attach(children.Release()), ...);
        return Self();
    }
    template <class Added, class... Arguments>
    Element&& WithComponent(Arguments&&... arguments)
    {
        return AsNode().template AddComponent<Added>(std::forward<Arguments>(arguments)...), Self();
    }
    template <class Action>
    Element&& Apply(Action action)
    {
        return action(*_node), Self();
    }

    // --- Its place in the parent

    Element&& Width(Extent width) { return AsNode().SetWidth(width), Self(); }
    Element&& Height(Extent height) { return AsNode().SetHeight(height), Self(); }
    Element&& Size(Extent width, Extent height) { return Width(width).Height(height); }
    Element&& Size(float side) { return Size(side, side); }
    Element&& FillWidth(float weight = 1) { return Width(Extent::Fill(weight)); }
    Element&& FillHeight(float weight = 1) { return Height(Extent::Fill(weight)); }
    Element&& Fill() { return FillWidth().FillHeight(); }
    Element&& Margin(Base::Insets margin) { return AsNode().EditPlacement().margin = margin, Self(); }
    Element&& Margin(float all) { return Margin(Base::Insets::All(all)); }
    Element&& Margin(float horizontal, float vertical) { return Margin({horizontal, vertical, horizontal, vertical}); }

    // Within the place that the parent's flow gives it.
    Element&& AlignSelf(Base::Vec2 anchor) { return AsNode().EditPlacement().anchor = anchor, Self(); }

    // Floats over the parent at an anchor, moved by an offset that leaves Position free for animation.
    Element&& At(Base::Vec2 anchor, Base::Vec2 offset = {})
    {
        AsNode().EditPlacement().floating = true;
        return AlignSelf(anchor).Margin({offset.x, offset.y, -offset.x, -offset.y});
    }

    // Floats over the whole parent, as a backdrop or an overlay does.
    Element&& Cover() { return At(Anchor::Center).Fill(); }

    // --- Its children

    Element&& AsRow(float spacing) { return AsNode().EditFlow().kind = Flow::Kind::Row, Spacing(spacing); }
    Element&& AsColumn(float spacing) { return AsNode().EditFlow().kind = Flow::Kind::Column, Spacing(spacing); }
    Element&& AsGrid(int columns, float spacing)
    {
        AsNode().EditFlow().kind = Flow::Kind::Grid;
        return AsNode().EditFlow().columns = columns, Spacing(spacing);
    }
    Element&& Spacing(float spacing) { return Spacing(spacing, spacing); }
    Element&& Spacing(float x, float y) { return AsNode().EditFlow().spacing = {x, y}, Self(); }
    Element&& Padding(Base::Insets padding) { return AsNode().EditFlow().padding = padding, Self(); }
    Element&& Padding(float all) { return Padding(Base::Insets::All(all)); }
    Element&& Padding(float horizontal, float vertical)
    {
        return Padding({horizontal, vertical, horizontal, vertical});
    }

    // Aligns the children, or a text's lines.
    Element&& Align(Base::Vec2 alignment) { return AsNode().EditFlow().alignment = alignment, Self(); }
    Element&& AlignLastRow() { return AsNode().EditFlow().alignLastRow = true, Self(); }
    Element&& Clip() { return AsNode().SetClipsChildren(true), Self(); }

    // --- Its state

    Element&& Hidden() { return AsNode().SetActive(false), Self(); }
    Element&& Alpha(float alpha) { return AsNode().SetAlpha(alpha), Self(); }
    Element&& Scale(float scale) { return AsNode().SetScale(scale), Self(); }
    Element&& Rotation(float degrees) { return AsNode().SetRotation(degrees), Self(); }
    Element&& Pivot(Base::Vec2 pivot) { return AsNode().SetPivot(pivot), Self(); }
    Element&& BlockInput() { return AsNode().SetBlocksInput(true), Self(); }

    // --- Only for the widgets that have them

    Element&& Tint(Base::Color color) { return _node->SetColor(color), Self(); }
    Element&& FontSize(float size) { return _node->SetFontSize(size), Self(); }
    Element&& Wrap() { return _node->SetWraps(true), Self(); }
    Element&& OneLine() { return _node->SetWraps(false), Self(); } // Shrinks, then ends in an ellipsis.
    Element&& Rich() { return _node->SetRich(true), Self(); }
    Element&& OnClick(std::function<void()> action) { return _node->SetOnClick(std::move(action)), Self(); }

private:
    Node& AsNode() const { return *_node; }
    Element&& Self() { return std::move(*this); }

    std::unique_ptr<T> _node;
};

// Makes a node of any class, named after that class, and lets it build its children.
template <class T = Node, class... Arguments>
Element<T> Make(Arguments&&... arguments)
{
    return Element<T>(std::in_place, std::forward<Arguments>(arguments)...);
}

// A recipe for fresh copies of a node: a pop-up, a list's row.
template <class T>
using Template = std::function<Element<T>()>;

} // namespace Engine

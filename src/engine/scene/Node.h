#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Placement.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Painter;

template <class T>
class Element;

// A rectangle in the scene tree. Widgets and views derive from it; a plain one groups and lays out its children.
// Nodes are made with Make (Element.h), owned by their parent, and held by others through Ref.
//
// Layout gives a node its place and size. Position, scale and rotation move it on from there without touching the
// layout, which makes them the things to animate. y grows downwards and rotation is clockwise.
class Node : public Behaviour {
public:
    Node();
    ~Node() override;

    static std::unique_ptr<Node> MakeRoot(Base::Vec2 size);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The names from below the root down to this node, joined by slashes.
    std::string Path() const;

    // --- The tree

    template <class T>
    T& Add(Element<T>&& child)
    {
        T& node = *child;
        Attach(child.Release());
        return node;
    }

    // Takes the node and all below it out of the scene at once. The memory stays until the end of the frame, so the
    // code that called this can run to its end.
    void Destroy();
    void DestroyChildren();

    // Moves the node behind the last child of another parent.
    void SetParent(Node& parent);
    Node* Parent() const { return _parent; }
    bool IsWithin(const Node& ancestor) const;

    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children.at(index); }

    // A copy, which is safe to walk while the tree changes.
    std::vector<Node*> Children() const;

    // Later siblings are drawn over earlier ones. An index past the end means last.
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    // The first node of that name below this one, depth first, active or not.
    Node* Find(std::string_view name) const;

    // This node or the nearest one above it that is a T.
    template <class T>
    T* FindInParents()
    {
        T* found = dynamic_cast<T*>(this);
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    // --- Components

    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments)
    {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        AttachComponent(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    // Calls the visitor for each running behaviour here and below, in hierarchy order.
    void Broadcast(const std::function<void(Behaviour&)>& visit);

    // --- Activity. An inactive node is not laid out, drawn, hit or updated; its tasks and subscriptions go on.

    void SetActive(bool active);
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    // --- Layout

    const Placement& GetPlacement() const { return _placement; }
    const Flow& GetFlow() const { return _flow; }
    Placement& EditPlacement();
    Flow& EditFlow();
    void SetWidth(Extent width);
    void SetHeight(Extent height);

    // These bring the layout up to date first.
    Base::Vec2 Size() const;
    Base::Affine ScreenTransform() const;
    Base::Rect ScreenRect() const;

    // Where the pivot is on the canvas.
    Base::Vec2 ScreenPosition() const;
    void SetScreenPosition(Base::Vec2 position);

    // A canvas point measured from this node's top left corner.
    Base::Vec2 ScreenToLocal(Base::Vec2 point) const;

    // --- Transform

    // The offset from where the layout puts the node.
    Base::Vec2 Position() const { return _position; }
    void SetPosition(Base::Vec2 position) { _position = position; }
    Base::Vec2 Scale() const { return _scale; }
    void SetScale(Base::Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }

    // What the node scales and turns around, as a fraction of its size.
    void SetPivot(Base::Vec2 pivot) { _pivot = pivot; }

    // --- Drawing and hitting. Every node is a fading group: alpha and input apply to all below it.

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    // When off, the pointer passes through this node and all below it.
    bool IsInputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }

    // Makes the node stop the pointer although it listens to nothing, as a dimmer or a screen does.
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }

    // A node smaller than this still takes touches over a square of this size.
    void SetMinimumTouchSize(float size) { _minimumTouchSize = size; }

    void SetClipsChildren(bool clips) { _clipsChildren = clips; }

    // Above 0, lifts the node out of the tree's order and clipping: it is drawn, and hit, over all of a lower order.
    int DrawOrder() const { return _drawOrder; }
    void SetDrawOrder(int order) { _drawOrder = order; }

protected:
    // Where a view declares its children. Called once, by Make, before the node joins the scene.
    virtual void Build() {}

    // What the node itself needs, without its children and padding.
    virtual float MeasureWidth() { return 0; }
    virtual float MeasureHeight(float /*width*/) { return 0; }
    void InvalidateLayout();

    // Draws the node itself, under its children. `bounds` is its own rectangle, at the origin.
    virtual void Draw(Painter& /*painter*/, Base::Rect /*bounds*/) {}

private:
    template <class T>
    friend class Element;
    friend class Input;
    friend class Layout;
    friend class Painter;
    friend class SceneWalk;

    void Attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void AttachComponent(std::unique_ptr<Component> component);
    void SynchroniseActivity();
    void SynchroniseBehaviours();
    void RetireAll();
    Base::Affine LocalTransform() const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Placement _placement;
    Flow _flow;
    Base::Rect _frame; // The layout's answer, in the parent's space.
    struct {
        float width = -1; // Negative while unknown.
        float height = -1;
        float heightAtWidth = 0;
        float offeredWidth = 0;
        bool stale = true;
    } _measured;

    Base::Vec2 _position;
    Base::Vec2 _scale{1, 1};
    Base::Vec2 _pivot = Anchor::Center;
    float _rotation = 0;
    float _alpha = 1;
    float _minimumTouchSize = 0;
    int _drawOrder = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;
    bool _inputEnabled = true;
    bool _blocksInput = false;
    bool _clipsChildren = false;
};

} // namespace Engine

/*
 * Keeps the scene tree, its activity and its geometry. A parent owns its children through
 * _children, and each child points back through _parent. Changes to the tree or to a placement
 * only mark the layout as outdated up the parents; the geometry queries bring it up to date when
 * asked. Activity combines a node's own flag with its parent's state and is passed down the tree,
 * starting and stopping behaviours on the way. Those callbacks may change the tree again, so the
 * loops around them run over copies or indices.
 */
#include "engine/scene/Node.h"

#include "engine/Runtime.h"
#include "engine/core/Failure.h"
#include "engine/scene/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Engine {

using Base::Affine;
using Base::Rect;
using Base::Vec2;

Node::Node() = default;
Node::~Node() = default;

std::unique_ptr<Node> Node::MakeRoot(Vec2 size)
{
    auto root = std::make_unique<Node>();
    root->_placement = {.width = size.x, .height = size.y};
    // Set by hand, because SynchroniseActivity would find a node without a parent inactive.
    root->_activeInHierarchy = true;
    return root;
}

std::string Node::Path() const
{
    // The root's name is left out: a Play node in a Menu below the root gives Menu/Play.
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

void Node::Attach(std::unique_ptr<Node> child)
{
    // Taken before the move below empties the pointer. The child must not be null.
    Node& node = *child;
    node._parent = this;
    _children.push_back(std::move(child));
    InvalidateLayout();
    // Comes last, since it may run callbacks, which then find the node linked to its parent.
    // Whatever joins a dead node is retired with its whole subtree.
    if (IsAlive())
        node.SynchroniseActivity();
    else
        node.RetireAll();
}

std::unique_ptr<Node> Node::Detach()
{
    if (!_parent)
        throw std::logic_error("The node " + _name + " has no parent to leave");
    const auto place = _parent->_children.begin() + std::ptrdiff_t(SiblingIndex());
    auto self = std::move(*place);
    _parent->_children.erase(place);
    // The activity is left as it was. SetParent and Destroy bring it up to date afterwards, so a
    // move between active parents does not stop and restart anything.
    std::exchange(_parent, nullptr)->InvalidateLayout();
    return self;
}

void Node::Destroy()
{
    if (_destroyed)
        return;
    // Handing over the ownership first keeps this object alive through the callbacks below. A node
    // without a parent makes Detach throw before anything has changed.
    Runtime::Current().FreeAtEndOfFrame(Detach());
    // Set before any callback runs, so that a nested Destroy returns early instead of failing in
    // Detach.
    _destroyed = true;
    SynchroniseActivity();
    RetireAll();
}

void Node::RetireAll()
{
    _destroyed = true;
    Retire();
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Retire();
    for (Node* child : Children())
        child->RetireAll();
}

void Node::DestroyChildren()
{
    // Runs over a copy, since Destroy takes each child out of _children.
    for (Node* child : Children())
        child->Destroy();
}

void Node::SetParent(Node& parent)
{
    // A node counts as within itself, so this also refuses to make it its own parent.
    if (_destroyed || parent.IsWithin(*this))
        throw std::logic_error("The node " + _name + " cannot move below " + parent._name);
    parent.Attach(Detach());
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const
{
    std::vector<Node*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &std::unique_ptr<Node>::get);
    return children;
}

std::size_t Node::SiblingIndex() const
{
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return std::size_t(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index)
{
    Node* parent = _parent;
    auto self = Detach();
    // Put back by hand instead of through Attach, so a change of order does not touch the
    // activity. The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C,
    // and an index past the end means last.
    _parent = parent;
    auto& siblings = parent->_children;
    siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), std::move(self));
}

Node* Node::Find(std::string_view name) const
{
    // Searches depth first, so a match deep inside the first child comes before a direct child
    // further on.
    for (const auto& child : _children)
        if (Node* found = child->_name == name ? child.get() : child->Find(name))
            return found;
    return nullptr;
}

void Node::AttachComponent(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    if (IsAlive())
        added.Synchronise();
    else
        added.Retire();
}

void Node::Broadcast(const std::function<void(Behaviour&)>& visit)
{
    const auto offer = [&visit](Behaviour& behaviour) {
        if (behaviour.IsRunning())
            Guarded("Scene error", [&] { visit(behaviour); });
    };
    offer(*this);
    for (std::size_t i = 0; i < _components.size(); ++i)
        offer(*_components[i]);
    for (Node* child : Children())
        if (child->_activeInHierarchy)
            child->Broadcast(visit);
}

void Node::SetActive(bool active)
{
    if (std::exchange(_active, active) == active)
        return;
    // Starts at the parent, because from a node that was just hidden the marking would stop at
    // that node.
    if (_parent)
        _parent->InvalidateLayout();
    SynchroniseActivity();
}

// Any callback on the way may change the tree again, so each step reads the present state instead of passing one on.
void Node::SynchroniseActivity()
{
    const bool active = _active && _parent && _parent->_activeInHierarchy;
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    // A node stops before its children but starts after them. The call at the end runs in both
    // cases and applies whatever state the callbacks have left.
    if (!active)
        SynchroniseBehaviours();
    for (Node* child : Children())
        child->SynchroniseActivity();
    SynchroniseBehaviours();
}

void Node::SynchroniseBehaviours()
{
    SetRunning(_activeInHierarchy);
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Synchronise();
}

Placement& Node::EditPlacement()
{
    // Marks the layout before the caller writes, so the reference should be used at once: a change
    // made after the next layout would go unnoticed.
    InvalidateLayout();
    return _placement;
}

Flow& Node::EditFlow()
{
    InvalidateLayout();
    return _flow;
}

void Node::SetWidth(Extent width)
{
    if (width != _placement.width)
        EditPlacement().width = width;
}

void Node::SetHeight(Extent height)
{
    if (height != _placement.height)
        EditPlacement().height = height;
}

void Node::InvalidateLayout()
{
    // An inactive node takes no room, so what happens inside it does not concern its parent.
    for (Node* node = this; node; node = node->_active ? node->_parent : nullptr) {
        // Arrange passes over a node that is neither stale nor resized, so the ancestors need the
        // mark too, or it would not get down to this one.
        node->_measured.width = node->_measured.height = -1;
        node->_measured.stale = true;
    }
}

Vec2 Node::Size() const
{
    // _frame is current only after this. When nothing has changed, the update ends at the root.
    Layout::Update(Runtime::Current().Root());
    return _frame.Size();
}

Affine Node::LocalTransform() const
{
    const Vec2 pivot = _frame.Size() * _pivot;
    Affine transform{_scale.x, 0, 0, _scale.y};
    if (_rotation != 0) {
        const float radians = _rotation * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        transform = Affine{cosine, sine, -sine, cosine} * transform;
    }
    // Places the node so that its pivot stays put under scale and rotation. A width of 100 with a
    // pivot of 0.5 and a scale of 2 starts at 50 - 100 = -50 and reaches 150, still centred on 50.
    const Vec2 origin = _frame.Origin() + _position + pivot - transform.Apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::ScreenTransform() const
{
    Layout::Update(Runtime::Current().Root());
    Affine transform = LocalTransform();
    // The parent stands on the left, so a point passes through the node's own transform first and
    // the root's last.
    for (const Node* node = _parent; node; node = node->_parent)
        transform = node->LocalTransform() * transform;
    return transform;
}

Rect Node::ScreenRect() const
{
    const Vec2 size = Size();
    return ScreenTransform().Bounds({0, 0, size.x, size.y});
}

Vec2 Node::ScreenPosition() const
{
    return ScreenTransform().Apply(Size() * _pivot);
}

void Node::SetScreenPosition(Vec2 position)
{
    if (!_parent)
        return;
    // This call also updates the layout, so it must come before _frame is read. For a target of
    // 200 in the parent, a frame at 30, a width of 100 and a pivot of 0.5, _position becomes 120.
    const Vec2 inParent = _parent->ScreenToLocal(position);
    _position = inParent - _frame.Origin() - _frame.Size() * _pivot;
}

Vec2 Node::ScreenToLocal(Vec2 point) const
{
    // If a scale of zero leaves no inverse, the point comes back unchanged.
    return ScreenTransform().Inverse().value_or(Affine()).Apply(point);
}

} // namespace Engine

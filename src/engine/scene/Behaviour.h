#pragma once

#include "base/Geometry.h"
#include "engine/core/Owner.h"

#include <initializer_list>

namespace Engine {

class Node;

struct PointerEvent {
    Base::Vec2 position; // On the canvas.
    Base::Vec2 delta; // Since the last drag event; for a wheel, how far to scroll.
    Node* dragged = nullptr; // The node that is being dragged or dropped.
};

// The groups of pointer events. Each goes to the nearest node, from the one hit upwards, that listens to it.
enum class Gesture { Press, Drag, Drop, Wheel };

// What nodes and components have in common: a life in the scene, and pointer events.
//
// Awake and Start run once, Awake when it first becomes active in the hierarchy and Start before its first Update.
// Children wake and are enabled before their parent, and are disabled and destroyed after it. OnDestroy runs only
// on what has woken. A failure in any of these is reported and goes no further.
class Behaviour : public Owner {
public:
    // Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return _running; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Once a frame while running. An override does not call this one, which takes itself off the frame loop.
    virtual void Update();

    // Asks for pointer events. The node then catches the pointer over its rectangle.
    void Listen(std::initializer_list<Gesture> gestures);

    // Gesture::Press. Up and exit follow every down, whether the pointer is released, slides off or starts a drag.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // Gesture::Drag. A drag that is not accepted is offered to the nodes above.
    virtual bool AcceptsDrag(Base::Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    // Gesture::Drop. The drop comes before the dragged node's OnEndDrag, and OnDragLeave follows every OnDragEnter.
    virtual void OnDragEnter(const PointerEvent&) {}
    virtual void OnDragLeave(const PointerEvent&) {}
    virtual void OnDrop(const PointerEvent&) {}

    // Gesture::Wheel.
    virtual void OnWheel(const PointerEvent&) {}

private:
    friend class Component;
    friend class Input;
    friend class Node;
    friend class Runtime;

    bool ListensTo(Gesture gesture) const { return _gestures >> int(gesture) & 1; }
    void SetRunning(bool running);
    void RunFrame();
    void Retire();

    Hook _frame;
    unsigned _gestures = 0;
    bool _running = false;
    bool _enableAnnounced = false;
    bool _awake = false;
    bool _started = false;
    bool _updates = true;
};

// Behaviour that is added to a node instead of being one: a service, an idle animation, a text's data source.
class Component : public Behaviour {
public:
    // Not to be called from the constructor.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

private:
    friend class Node;

    void Synchronise();

    Node* _node = nullptr;
    bool _enabled = true;
};

} // namespace Engine

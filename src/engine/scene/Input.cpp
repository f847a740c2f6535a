/*
 * Turns platform input events into calls on the scene's behaviours. A press remembers the node it
 * hit and the nearest press listener above it; movement past a threshold offers the hit to drag
 * listeners, and a drag that begins ends the press without a click. Release then yields a click, a
 * drop or neither. Handlers can change the scene, so the state is kept in Ref fields that are
 * updated before the calls and read again after them. Send ignores a null node, which lets the
 * steps run without asking whether a press or drag exists.
 */
#include "engine/scene/Input.h"

#include "engine/Runtime.h"
#include "engine/core/Failure.h"
#include "engine/scene/SceneWalk.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "platform/Display.h"

namespace Engine {

using Base::Rect;
using Base::Vec2;

namespace {
// Measured in a straight line from the press point, not along the path. A pointer now 18 across
// and 16 down has travelled about 24.1 and counts as a drag.
constexpr float DragThreshold = 24;
constexpr std::string_view InputBoundary = "Input error";
} // namespace

void Input::Handle(const Platform::InputEvent& event)
{
    using Kind = Platform::InputEvent::Kind;
    switch (event.kind) {
    case Kind::PointerDown:
        // Closes a press or drag that never got its release. This comes before the new position is
        // stored, so those last events still carry the old one.
        CancelPointer();
        _position = event.position;
        Press();
        break;
    case Kind::PointerMove:
    case Kind::PointerUp:
        // The position is already the new one when Move runs. A release also moves first, so a
        // jump that arrives only with the release can still start a drag.
        Move(event.position - std::exchange(_position, event.position));
        if (event.kind == Kind::PointerUp)
            Release();
        break;
    case Kind::Wheel:
        Send(Receiver(HitTest(event.position), Gesture::Wheel), Gesture::Wheel, &Behaviour::OnWheel,
            {0, event.wheel * WheelStep});
        break;
    case Kind::Key:
        if (event.key == Platform::Key::Back)
            PressBack();
        else if (_focus)
            Guarded(InputBoundary, [&] { _focus->PressKey(event.key); });
        break;
    case Kind::Text:
        if (_focus)
            Guarded(InputBoundary, [&] { _focus->Type(event.text); });
        break;
    default: break;
    }
}

Node* Input::HitTest(Vec2 point)
{
    Node* top = nullptr;
    bool topIsExact = false;
    // Each match replaces the one before, so the last node that the walk visits under the point
    // wins.
    SceneWalk().Run(Runtime::Current().Root(), [&](Node& node, const SceneState& state) {
        if (!state.inputEnabled || !Catches(node) || !state.clip.Contains(point))
            return;
        // A transform without an inverse, as with a scale of zero, leaves no area to touch.
        const auto toLocal = state.transform.Inverse();
        if (!toLocal)
            return;
        const Vec2 local = toLocal->Apply(point);
        const Rect bounds{0, 0, node._frame.width, node._frame.height};
        // Half of the missing size goes to each side: a minimum of 80 on a width of 50 adds 15
        // left and right. A node that is large enough grows by nothing.
        const float growX = std::max(node._minimumTouchSize - bounds.width, 0.0f) / 2;
        const float growY = std::max(node._minimumTouchSize - bounds.height, 0.0f) / 2;
        const bool exact = bounds.Contains(local);
        // The extra reach of a small button never takes a touch that lands squarely on its neighbour.
        const bool onNeighbour = topIsExact && ListensTo(*top, Gesture::Press) && !node.IsWithin(*top);
        // An exact hit replaces whatever was found before. A hit in the extra reach gives way to
        // an exactly hit press listener, unless the node lies inside that listener, as a small
        // button on a clickable card does.
        if (exact || (!onNeighbour && bounds.Inset({-growX, -growY, -growX, -growY}).Contains(local))) {
            top = &node;
            topIsExact = exact;
        }
    });
    return top;
}

Node* Input::Receiver(Node* node, Gesture gesture)
{
    // Null goes in and comes out unchanged, so the result of HitTest can be passed straight on.
    while (node && !ListensTo(*node, gesture))
        node = node->Parent();
    return node;
}

bool Input::ListensTo(const Node& node, Gesture gesture)
{
    return node.ListensTo(gesture) || std::ranges::any_of(node._components, [gesture](const auto& component) {
        return component->IsRunning() && component->ListensTo(gesture);
    });
}

bool Input::Catches(const Node& node)
{
    // A node that blocks input catches the pointer even without a gesture of its own. Receiver may
    // still climb from it to a listening ancestor.
    return node._blocksInput || node._gestures != 0 || std::ranges::any_of(node._components, [](const auto& component) {
        return component->IsRunning() && component->_gestures != 0;
    });
}

bool Input::AcceptsDrag(const Node& node, Vec2 direction)
{
    // The direction is the whole travel since the press, so a behaviour can take a sideways drag
    // and leave an upright one to a node further up.
    const auto accepts = [direction](const Behaviour& behaviour) {
        return behaviour.IsRunning() && behaviour.ListensTo(Gesture::Drag) && behaviour.AcceptsDrag(direction);
    };
    return accepts(node) ||
        std::ranges::any_of(node._components, [&](const auto& component) { return accepts(*component); });
}

void Input::Press()
{
    _pressPosition = _position;
    _hit = HitTest(_position);
    _pressed = Receiver(_hit.Get(), Gesture::Press);
    _pointerInside = true;
    // Focus goes before the press is delivered, so the old field hears of its loss before the new
    // receiver hears of the pointer. Pressing the focused field itself keeps the focus.
    if (_pressed.Get() != _focus.Get())
        SetFocus(nullptr);
    Send(_pressed.Get(), Gesture::Press, &Behaviour::OnPointerDown);
}

void Input::Move(Vec2 delta)
{
    if (delta == Vec2())
        return;
    // While _hit is set, the drag is undecided. TryBeginDrag clears it either way, so this happens
    // once per press, and the first OnDrag gets the whole travel: after steps of 20 and 10
    // downwards it reports 30, not 10.
    if (_hit && (_position - _pressPosition).Length() >= DragThreshold) {
        TryBeginDrag();
        delta = _position - _pressPosition;
    }
    if (_dragged) {
        Send(_dragged.Get(), Gesture::Drag, &Behaviour::OnDrag, delta);
        SetDropTarget(Receiver(HitTest(_position), Gesture::Drop));
    } else if (_pressed && _pointerInside && !_hit && Receiver(HitTest(_position), Gesture::Press) != _pressed.Get()) {
        // Cleared first, so the exit is reported once per press and EndPress does not repeat it.
        _pointerInside = false;
        Send(_pressed.Get(), Gesture::Press, &Behaviour::OnPointerExit);
    }
}

void Input::TryBeginDrag()
{
    Node* node = std::exchange(_hit, nullptr).Get();
    while (node && !AcceptsDrag(*node, _position - _pressPosition))
        node = node->Parent();
    if (!node)
        return;
    // Set before the press ends, so that OnPointerUp already carries the dragged node in its
    // event.
    _dragged = node;
    EndPress(false);
    Send(_dragged.Get(), Gesture::Drag, &Behaviour::OnBeginDrag);
}

void Input::Release()
{
    // A button that shrinks under the finger still counts as hit, so only a pointer that travelled can miss it.
    const bool stayed = bool(std::exchange(_hit, nullptr));
    // A drag has already emptied _pressed, so a release after one cannot click.
    if (_pressed) {
        Node* under = Receiver(HitTest(_position), Gesture::Press);
        const bool shrunk = stayed && !_pressed->ScreenRect().Contains(_position);
        EndPress(under == _pressed.Get() || shrunk);
    }
    // The drop comes before EndDrag, while the event can still name the dragged node. A node that
    // was hidden during the drag is not dropped.
    if (_dragged && _dragged->IsActiveInHierarchy())
        Send(Receiver(HitTest(_position), Gesture::Drop), Gesture::Drop, &Behaviour::OnDrop);
    EndDrag();
}

void Input::CancelPointer()
{
    _hit = nullptr;
    EndPress(false);
    EndDrag();
}

void Input::EndPress(bool click)
{
    // Emptied before any handler runs, so a handler that cancels the pointer does not end the same
    // press twice.
    const Ref<Node> pressed = std::exchange(_pressed, nullptr);
    Send(pressed.Get(), Gesture::Press, &Behaviour::OnPointerUp);
    if (click)
        Send(pressed.Get(), Gesture::Press, &Behaviour::OnPointerClick);
    if (std::exchange(_pointerInside, false))
        Send(pressed.Get(), Gesture::Press, &Behaviour::OnPointerExit);
}

void Input::EndDrag()
{
    // The target is left while _dragged is still set, so OnDragLeave can tell which node is going.
    SetDropTarget(nullptr);
    Send(_dragged.Get(), Gesture::Drag, &Behaviour::OnEndDrag);
    _dragged = nullptr;
}

void Input::SetDropTarget(Node* target)
{
    if (target == _dropTarget.Get())
        return;
    Send(std::exchange(_dropTarget, target).Get(), Gesture::Drop, &Behaviour::OnDragLeave);
    Send(_dropTarget.Get(), Gesture::Drop, &Behaviour::OnDragEnter);
}

void Input::PressBack()
{
    // Filled in walk order and tried from the back. With A and B as candidates and C as a last
    // resort the list is C, A, B, and the tries go B, A, C.
    std::vector<Button*> candidates;
    std::vector<Button*> lastResorts;
    SceneWalk().Run(Runtime::Current().Root(), [&](Node& node, const SceneState&) {
        if (auto* button = dynamic_cast<Button*>(&node); button && button->AnswersBackKey())
            candidates.push_back(button);
        else if (button && button->AnswersBackKeyLast())
            lastResorts.push_back(button);
    });
    // The topmost first.
    candidates.insert(candidates.begin(), lastResorts.begin(), lastResorts.end());
    for (auto button = candidates.rbegin(); button != candidates.rend(); ++button) {
        // A button counts only if a press on its centre would reach it, so one that is covered by
        // a pop-up is passed over.
        if (Receiver(HitTest((*button)->ScreenRect().Center()), Gesture::Press) == *button) {
            Guarded(InputBoundary, [&] { (*button)->Click(); });
            return;
        }
    }
}

void Input::SetFocus(InputField* field)
{
    if (field == _focus.Get())
        return;
    // The new focus is in place before OnFocusLost runs, so a handler that clears an already empty
    // focus returns at once instead of recursing.
    const Ref<InputField> previous = std::exchange(_focus, field);
    Ports().display.SetTextInput(field != nullptr);
    if (previous)
        Guarded(InputBoundary, [&] { previous->OnFocusLost(); });
}

void Input::Send(Node* node, Gesture gesture, Handler handler, Vec2 delta)
{
    if (!node)
        return;
    const PointerEvent event{_position, delta, _dragged.Get()};
    const auto offer = [&](Behaviour& behaviour) {
        if (behaviour.IsRunning() && behaviour.ListensTo(gesture))
            Guarded(InputBoundary, [&] { (behaviour.*handler)(event); });
    };
    offer(*node);
    // Counted by index, since a handler may add components and so move the vector's storage.
    // Whether a behaviour runs is asked just before its turn, as an earlier handler may have
    // stopped it.
    for (std::size_t i = 0; i < node->_components.size(); ++i)
        offer(*node->_components[i]);
}

} // namespace Engine

/*
 * Scrolls one content node by moving it against the offset. Drags and the wheel move it directly;
 * Update turns the drag's motion into a velocity, and after release it lets that die away and
 * springs back what lies past an end. Each change of the offset goes through MoveTo, which places
 * the content and tells the handler.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Rates are per second.
constexpr float Friction = 2.5f;
constexpr float SpringRate = 14;
constexpr float VelocityTracking = 20;
constexpr float RestingSpeed = 12;
constexpr float OvershootResistance = 0.35f;

} // namespace

ScrollView::ScrollView(Axis axis, Element<Node> content) : _axis(axis)
{
    Listen({Gesture::Press, Gesture::Drag, Gesture::Wheel});
    SetClipsChildren(true);
    // Along the axis the content is as long as it needs, unless it has been given a length.
    Placement& placement = content->EditPlacement();
    Extent& along = axis == Axis::Vertical ? placement.height : placement.width;
    Extent& across = axis == Axis::Vertical ? placement.width : placement.height;
    along = along.kind == Extent::Kind::Fixed ? along : Extent::Natural();
    across = Extent::Fill();
    Add(content.Into(_content).At(Anchor::TopLeft));
}

float ScrollView::MaximumOffset() const
{
    // Content shorter than the window gives 0, which keeps the clamps on the offset valid.
    return std::max(Along(_content->Size()) - Along(Size()), 0.0f);
}

void ScrollView::SetOffset(float offset)
{
    _velocity = 0;
    MoveTo(std::clamp(offset, 0.0f, MaximumOffset()));
}

void ScrollView::ScrollTo(const Node& node)
{
    // Half a window is taken off so that the node's centre lands in the middle: a centre at 900 in
    // a window of 400 gives 700.
    SetOffset(Along(_content->ScreenToLocal(node.ScreenRect().Center())) - Along(Size()) / 2);
}

void ScrollView::Update()
{
    const float seconds = DeltaTime();
    if (seconds <= 0 || (_offset == 0 && _velocity == 0 && !_dragging))
        return;
    if (_dragging) {
        const float speed = (_offset - std::exchange(_offsetLastFrame, _offset)) / seconds;
        // The weight of the old velocity falls with elapsed time, not per frame, so the smoothing
        // does not depend on the frame rate. Holding still before the release lets the velocity
        // fade.
        _velocity = Base::Lerp(speed, _velocity, std::exp(-VelocityTracking * seconds));
        return;
    }

    const float overshoot = Overshoot();
    _velocity *= std::exp(-(overshoot == 0 ? Friction : 2 * SpringRate) * seconds);
    // Exponential decay never reaches 0 by itself, and the early return above needs exactly 0.
    if (std::abs(_velocity) < RestingSpeed)
        _velocity = 0;
    // A frame of 16 ms takes back about a fifth of the overshoot. Under half a unit it takes all,
    // so that the offset settles on the end.
    const float pullBack = std::abs(overshoot) < 0.5f ? overshoot : overshoot * (1 - std::exp(-SpringRate * seconds));
    MoveTo(_offset + _velocity * seconds - pullBack);
}

void ScrollView::OnDisable()
{
    _dragging = false;
    _velocity = 0;
}

bool ScrollView::AcceptsDrag(Base::Vec2 direction) const
{
    return (std::abs(direction.y) >= std::abs(direction.x)) == (_axis == Axis::Vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    _dragging = true;
    _velocity = 0;
    // Otherwise the first speed would be measured from where an earlier drag left off.
    _offsetLastFrame = _offset;
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    MoveTo(_offset - Along(event.delta) * (Overshoot() == 0 ? 1 : OvershootResistance));
}

float ScrollView::Overshoot() const
{
    return _offset - std::clamp(_offset, 0.0f, MaximumOffset());
}

void ScrollView::MoveTo(float offset)
{
    if (std::exchange(_offset, offset) == offset)
        return;
    _content->SetPosition(_axis == Axis::Vertical ? Base::Vec2{0, -offset} : Base::Vec2{-offset, 0});
    if (const auto handler = _onScrolled)
        handler(offset);
}

} // namespace Engine

/*
 * Throws a fixed set of tinted pictures outwards from the node's centre, then lets them sink and
 * wrap from the bottom edge to the top for as long as the node is updated. Build creates the
 * pieces once, and Update moves, turns and fades them.
 */
#include "items/view/Confetti.h"

#include "engine/Runtime.h"
#include "ui/kit/Kit.h"

#include <algorithm>
#include <cmath>

namespace Items {
namespace {

constexpr int Pieces = 44;
constexpr float Drag = 3; // Per second.
constexpr float FallingSpeed = 110;
constexpr float FadingDistance = 90;

constexpr std::string_view Shapes[] = {"ui/confetti-strip", "ui/confetti-star", "ui/confetti-curl", "ui/confetti-dot"};
constexpr Color Colors[] = {kit::Gold, kit::Palettes::Danger.face, kit::BarColor::Skill, kit::BarColor::Health,
    kit::Cream};

} // namespace

void Confetti::Build()
{
    for (int i = 0; i < Pieces; ++i) {
        // Four shapes and five colours have no common divisor, so a pair repeats only after 20
        // pieces.
        Node& node = Add(kit::Icon(Shapes[i % std::size(Shapes)], _random.Range(26.0f, 44.0f))
                .Tint(Colors[i % std::size(Colors)])
                .Rotation(_random.Range(0.0f, 360.0f))
                .At(Anchor::Center));
        const Vec2 velocity{_random.Range(-1550.0f, 1550.0f), _random.Range(-1400.0f, 500.0f)};
        _pieces.push_back({node, velocity, _random.Range(-240.0f, 240.0f)});
    }
}

void Confetti::Update()
{
    const float seconds = DeltaTime();
    const float edge = Size().y / 2;
    for (Piece& piece : _pieces) {
        // The decay follows elapsed time, not the number of frames. FallingSpeed is added apart
        // from velocity, so drag ends the throw but never the fall.
        piece.velocity = piece.velocity * std::exp(-Drag * seconds);
        Vec2 position = piece.node->Position() + (piece.velocity + Vec2{0, FallingSpeed}) * seconds;
        if (position.y > edge)
            position.y = -edge;
        piece.node->SetPosition(position);
        piece.node->SetRotation(std::fmod(piece.node->Rotation() + piece.spin * seconds, 360.0f));
        // Alpha reaches 0 at the edge, which hides the jump to the top. With edge 380, a piece at
        // 335 gets (380 - 335) / 90 = 0.5.
        piece.node->SetAlpha(std::clamp((edge - std::abs(position.y)) / FadingDistance, 0.0f, 1.0f));
    }
}

} // namespace Items

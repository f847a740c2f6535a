/*
 * Lays a stretched pattern under two half-height gradients and shifts the pattern's texture
 * rectangle each frame. Build creates the bound nodes and then calls Initialize for the default
 * colours and speed, so a later Initialize only restyles what is there. Update keeps its progress
 * in the image's texture rectangle itself, not in a field.
 */
#include "ui/animation/KGScrollingBackground.h"

#include "engine/Runtime.h"
#include "ui/kit/Kit.h"

#include <array>
#include <cmath>

namespace KGInfrastructure {
namespace {

// Indexed by ScrollingBackgroundSpeedType, so the order must follow the enum: Low gives 0.1, one
// repeat in ten seconds.
constexpr std::array Speeds{0.03f, 0.1f, 0.3f, 0.5f, 0.75f};

} // namespace

void KGScrollingBackground::Build()
{
    const auto gradient = [](Vec2 edge) {
        return Make<Box>(Transparent).At(edge).FillWidth().Height(Extent::Fraction(0.5f));
    };
    Add(Make<Image>(Sprite::Named(_pattern), Image::Scaling::Stretch).Cover().Bind(image));
    Add(gradient(Anchor::Top).Bind(topGradientImage));
    Add(gradient(Anchor::Bottom).Bind(bottomGradientImage));
    Initialize(kit::Violet, kit::Night, ScrollingBackgroundSpeedType::Low);
}

void KGScrollingBackground::Initialize(Color topGradientColor, Color bottomGradientColor,
    ScrollingBackgroundSpeedType speedType)
{
    if (const auto index = static_cast<std::size_t>(speedType); index < Speeds.size())
        _scrollerSpeed = Speeds[index];
    topGradientImage->SetStyle({.face = topGradientColor, .faceBottom = topGradientColor.WithAlpha(0)});
    bottomGradientImage->SetStyle({.face = bottomGradientColor.WithAlpha(0), .faceBottom = bottomGradientColor});
}

void KGScrollingBackground::Update()
{
    // Whole repeats are dropped, or the drift would grow coarse after some hours.
    const float offset = std::fmod(image->TextureRect().x + _scrollerSpeed * DeltaTime(), 1.0f);
    // The rectangle's size counts tiles: a node 1000 wide with a sprite 250 wide shows 4 repeats,
    // so the pattern keeps its scale when the node is resized.
    const Vec2 tile = image->GetSprite().Size();
    image->SetTextureRect({offset, offset, Size().x / tile.x, Size().y / tile.y});
}

} // namespace KGInfrastructure

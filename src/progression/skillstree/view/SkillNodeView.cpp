/*
 * Draws one skill with its arrows, tooltip and upgrade button, and keeps them in step with the
 * skills service. Build makes the elements and subscribes to UpgradedSkillSignal, Initialize then
 * gives them a skill, and Refresh sets what depends on the player's progress. A tap on the plus
 * goes to the service alone; the new level reaches the view through the signal, which runs Refresh
 * again.
 */
#include "progression/skillstree/view/SkillNodeView.h"

#include "engine/tweens/Tween.h"
#include "progression/skillstree/SkillsTreeService.h"
#include "progression/skillstree/SkillsTreeSignals.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SkillsTree {
namespace {

// Distance between the centres of neighbouring nodes, sideways and upwards alike. With nodes 184
// wide it leaves a gap of 325 - 184 = 141.
constexpr float Pitch = 325;
constexpr double TooltipSeconds = 3;
constexpr Color ActiveColor = kit::Gold;
constexpr Color InactiveColor = kit::Violet;

// It spans the gap between two nodes, so the order in which they are drawn does not matter.
Element<Box> ArrowTo(SkillNodePositionType direction)
{
    const Vec2 step = SkillNodeView::PlaceOf(direction, 1);
    // Takes half a node off each end, in proportion to the slant: 325 straight up becomes 141, and
    // about 460 on a diagonal becomes about 199.
    const float length = step.Length() * (1 - SkillNodeView::NodeSize / Pitch);
    // Measured from straight up, where y is negative: (0, -325) gives 0 degrees, (325, -325) gives
    // 45 and (-325, -325) gives -45.
    const float degrees = std::atan2(step.x, -step.y) * 180 / std::numbers::pi_v<float>;
    auto bar = Make<Box>(kit::Framed(InactiveColor, kit::Radius::Round));
    bar->Add(kit::Icon("ui/forward", 56).At(Anchor::Center).Rotation(-90));
    return bar.Size(32, length + 12).At(Anchor::Center, step / 2).Rotation(degrees);
}

std::string Describe(const SkillNodeConfigData& node, int level)
{
    // The bonus is proportional to the level: a Value of 5 reads as 10 at level 2, and as 15 for
    // the next level.
    const auto at = [&node](int levels) {
        return Effects::EffectData{node.Effect.Type, node.Effect.Rarity, node.Effect.Value * levels}.GetDescription();
    };
    return at(level) + (level >= node.Capacity ? "\nMAX" : "\nNext: " + at(level + 1));
}

} // namespace

Vec2 SkillNodeView::PlaceOf(SkillNodePositionType position, int layer)
{
    using enum SkillNodePositionType;
    return {position == Left ? -Pitch : position == Right ? Pitch : 0, float(-layer) * Pitch};
}

void SkillNodeView::Build()
{
    SetWidth(NodeSize);
    SetHeight(NodeSize);
    Add(kit::Icon("ui/glow", 2 * NodeSize).Tint(kit::Gold).At(Anchor::Center).Bind(glow));
    for (const SkillNodePositionType direction : ValuesOf<SkillNodePositionType>())
        _arrows.at(std::size_t(direction)) = Add(ArrowTo(direction));

    auto picture = Make<Box>(White).Size(NodeSize).Padding({0, 0, 0, 16}).Bind(frame).With(kit::Icon(124).Bind(image));
    auto lock = Make<Box>(kit::Night.WithAlpha(0.6f), kit::Radius::Dialog).Cover().Bind(locker);
    lock->Add(kit::Icon("ui/lock", 80).At(Anchor::BottomRight, {14, 14}));
    auto level = Make<kit::BoxedText>("", kit::Bold(36, White), kit::Framed(kit::Night, kit::Radius::Round));
    Add(kit::Tappable(picture, lock, level.Padding(22, 6).At(Anchor::Bottom, {0, 24}).Bind(levelText))
            .OnClick([this] { OpenTooltip().Forget(); })
            .Bind(tooltipButton));

    Add(kit::IconButton("ui/plus", kit::Palettes::Buy, 92)
            .At(Anchor::Right, {64, 0})
            .OnClick([this] { UpgradeSkill(); })
            .Bind(upgradeButton));

    Add(kit::Toast().Rich().FontSize(34).Padding(28, 24).Width(720).At(Anchor::Bottom).Hidden().Bind(tooltip))
        .SetDrawOrder(1);
    SignalBus::Get<UpgradedSkillSignal>().Subscribe(this, &SkillNodeView::OnUpgradedSkill);
}

void SkillNodeView::Initialize(const SkillNodeConfigData& node)
{
    // Set before the rest because Refresh, at the end, reads it, as do later taps and signals.
    _node = node;
    SetName(fmt::format("Skill{}", node.Id));
    image->SetSprite(SpritesService::GetSprite(node.SpriteId));
    const Color rarity = ServiceLocator::Get<SpritesService>().GetRarityColor(node.Effect.Rarity);
    frame->SetStyle(kit::Glossy({rarity, Lerp(rarity, kit::Ink, 0.35f)}, kit::Radius::Dialog));

    // Over the node, and drawn in far enough from the sides to stay on the screen.
    tooltip->SetPosition({-PlaceOf(node.Position, 0).x / 2, -NodeSize - 16});
    Refresh();
}

void SkillNodeView::UpgradeSkill()
{
    // Nothing is redrawn here; that waits for UpgradedSkillSignal, so a refused upgrade leaves the
    // picture as it was.
    ServiceLocator::Get<SkillsTreeService>().UpgradeSkill(_node);
}

Task<> SkillNodeView::OpenTooltip()
{
    // A tap while the tooltip is showing skips the wait and goes straight to hiding it.
    if (!tooltip->IsActive()) {
        tooltip->SetActive(true);
        co_await Delay(TooltipSeconds, _tooltipShown.Token());
    }
    HideTooltip();
}

void SkillNodeView::OnUpgradedSkill(int id)
{
    // Runs for any id, since another skill's upgrade can change whether this one is locked or can
    // be upgraded. Only the upgraded node goes on to the animation.
    Refresh();
    if (id != _node.Id)
        return;
    // An earlier tween still running would fight over the scale when two upgrades follow each
    // other quickly.
    Tweens::KillAll(*frame);
    frame->SetScale(1.25f);
    Tweens::Scale(*frame, 1, 0.3f).SetEase(Ease::OutBack);
}

void SkillNodeView::Refresh()
{
    const auto& tree = ServiceLocator::Get<SkillsTreeService>();
    const int level = tree.Data().LevelOf(_node.Id);
    // A saved level above the capacity counts as full too.
    const bool isFull = level >= _node.Capacity;
    const bool isLocked = tree.IsLocked(_node);

    locker->SetActive(isLocked);
    glow->SetActive(isFull);
    levelText->SetActive(!isLocked);
    levelText->SetText(fmt::format("{}/{}", level, _node.Capacity));
    levelText->SetColor(isFull ? ActiveColor : White);
    upgradeButton->SetActive(tree.CanUpgrade(_node));

    for (const SkillNodePositionType direction : ValuesOf<SkillNodePositionType>()) {
        // The direction's number is the index, so the enumerators must stay within 0 to 2, or at
        // throws.
        Box& arrow = *_arrows.at(std::size_t(direction));
        arrow.SetActive(std::ranges::count(_node.Edges, direction) > 0);
        arrow.SetColor(isFull ? ActiveColor : InactiveColor);
    }
    tooltip->SetText(Describe(_node, level));
    // The text has just changed, so an open tooltip closes on any upgrade and the next tap shows
    // the new bonus.
    HideTooltip();
}

void SkillNodeView::HideTooltip()
{
    // Hiding and renewing belong together: a wait left from an earlier showing could otherwise
    // close a tooltip that was opened again within its 3 seconds.
    tooltip->SetActive(false);
    _tooltipShown.Renew();
}

} // namespace SkillsTree

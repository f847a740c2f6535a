/*
 * Fills a grid with reward tiles, points an arrow at the source element and hides itself after a
 * while. Each Initialize goes through Open, which removes the old tiles and restarts the timer,
 * and then adds a tile for each reward. Chest tables show their odds as text, while a fixed list
 * shows amounts.
 */
#include "ui/rewards/KGDynamicTooltip.h"

#include "engine/Runtime.h"
#include "platform/Display.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"

#include <algorithm>

namespace KGInfrastructure {
namespace {

constexpr std::size_t MostColumns = 4;
constexpr double SecondsShown = 4;

// How far a span has to move to lie within the bounds. Its start wins when it is too long for them.
float ShiftInto(float start, float end, float boundsStart, float boundsEnd)
{
    // With bounds of 0 to 100, a span from -10 to 40 moves by 10, one from 80 to 120 by -20, and
    // one from 20 to 60 not at all.
    return start < boundsStart ? boundsStart - start : std::min(0.0f, boundsEnd - end);
}

} // namespace

void KGDynamicTooltip::Build()
{
    Add(kit::Panel().Width(Extent::Fit()).AsGrid(MostColumns, 32).Padding({32, 32, 32, 56}).Bind(container));
    Add(kit::Icon("ui/down", 72).Pivot(Anchor::Bottom).Bind(arrow));
}

void KGDynamicTooltip::Initialize(const Node& source, const Chests::LevelChestData& levelChestData, int levelIndex)
{
    // A negative level turns into a huge index, so it is refused like one past the end.
    ShowOdds(source, levelChestData.Rewards.at(static_cast<std::size_t>(levelIndex)));
}

void KGDynamicTooltip::Initialize(const Node& source, const Chests::RandomChestData& randomChestData)
{
    ShowOdds(source, randomChestData.Rewards);
}

void KGDynamicTooltip::Initialize(const Node& source, const std::vector<Items::ItemState>& rewards)
{
    Open(source, rewards.size());
    for (const Items::ItemState& reward : rewards)
        AddRow().SetCurrency(reward, 1);
}

void KGDynamicTooltip::ShowOdds(const Node& source, const std::vector<Chests::WeightItem>& table)
{
    // The odds are worked out before Open, so that a table that makes this throw leaves the
    // earlier contents and their timer alone.
    const std::vector<std::string> odds = Chests::DescribeOdds(table);
    Open(source, table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        AddRow().SetCurrentWithCustomText(table[i].Reward, odds[i]);
}

void KGDynamicTooltip::Open(const Node& source, std::size_t rewardsAmount)
{
    // This cancels the wait of the previous fill. When filled at 0 and again at 3 seconds, the
    // tooltip hides at 7 and not at 4.
    _hide.Renew();
    container->DestroyChildren();
    ControlGridSize(rewardsAmount);
    SetActive(true);
    arrow->SetScreenPosition(GetTopMiddleWorldPosition(source));
    HideLater(_hide.Token()).Forget();
}

KGRewardView& KGDynamicTooltip::AddRow()
{
    return container->Add(kit::RewardTile(152));
}

Task<> KGDynamicTooltip::HideLater(CancellationToken token)
{
    co_await Delay(SecondsShown, token);
    SetActive(false);
}

void KGDynamicTooltip::ControlGridSize(std::size_t rewardsAmount)
{
    // Two rewards get 2 columns and seven get 4, in two rows. An empty list still gets 1.
    container->EditFlow().columns = static_cast<int>(std::clamp<std::size_t>(rewardsAmount, 1, MostColumns));
}

Vec2 KGDynamicTooltip::GetTopMiddleWorldPosition(const Node& source)
{
    // The point is taken in the source's own coordinates, {100, 0} for a source 200 wide, and then
    // carried to the screen.
    return source.ScreenTransform().Apply({source.Size().x / 2, 0});
}

void KGDynamicTooltip::ClampToSafeArea()
{
    const Rect grid = container->ScreenRect();
    const Rect safe = Ports().display.SafeArea();
    const Vec2 shift{ShiftInto(grid.x, grid.Right(), safe.x, safe.Right()),
        ShiftInto(grid.y, grid.Bottom(), safe.y, safe.Bottom())};
    container->SetScreenPosition(container->ScreenPosition() + shift);
}

} // namespace KGInfrastructure

/*
 * Draws a slider filled to the player's share of the points, with a chest along it for each
 * milestone. Initialize reads the points and collected indexes from the namespace and makes the
 * chests anew, and Refresh gets there again through ProgressBarService with the data kept in
 * _data. Nothing here listens for changes to the points.
 */
#include "ui/progressbars/view/KGProgressBar.h"

#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/kit/Kit.h"
#include "ui/progressbars/ProgressBarService.h"
#include "ui/progressbars/view/KGMilestoneView.h"

#include <algorithm>

namespace KGInfrastructure {
namespace {

constexpr float Height = 200;
constexpr float MilestoneSize = 136;
constexpr float GrandPrizeSize = 152;

} // namespace

void KGProgressBar::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(Height);
    // The icon and the grand prize sit on the bar's ends, and the numbers hang below it.
    EditFlow().padding = {64, 0, GrandPrizeSize / 2, 24};
    Add(kit::ProgressBar(kit::BarColor::Progress, 52)
            .Bind(slider)
            .With(Make()
                      .Size(0)
                      .At(Anchor::Left)
                      .With(kit::Icon(104).At(Anchor::Center).Bind(aiIcon),
                          kit::Label().Size(Extent::Natural(), 48).At(Anchor::Center, {0, 80}).Bind(totalPoints)),
                Make().Cover().Bind(milestoneContainer)));
}

void KGProgressBar::Initialize(KGProgressBarData data, const ProgressBarNamespace& dataRef)
{
    _data = std::move(data);
    // A bar with nothing saved under its id starts with no points and no collected chests.
    const int points = dataRef.ProgressionMap.GetOr(_data.Id);
    const std::vector<int> collected = dataRef.CollectedMilestones.GetOr(_data.Id);

    slider->SetValue(ShareOfBar(points));
    totalPoints->SetText(fmt::format("{}/{}", points, _data.TotalPoints));
    TrySetSprite(aiIcon, _data.PointsIconSpriteId);

    milestoneContainer->DestroyChildren();
    for (const KGMilestoneData& milestone : _data.MilestonesData) {
        // The grand prize goes by Index and not by place in the list: with 5 milestones it is the
        // one with index 4.
        const bool isGrandPrize = milestone.Index == std::ssize(_data.MilestonesData) - 1;
        // A node without size marks the point on the bar, so that chests of either size are
        // centred on it.
        Node& place = milestoneContainer->Add(Make().Size(0).At({ShareOfBar(milestone.Points), 0.5f}));
        place.Add(Make<KGMilestoneView>(isGrandPrize ? GrandPrizeSize : MilestoneSize).At(Anchor::Center))
            .Initialize(milestone, std::ranges::count(collected, milestone.Index) > 0, points >= milestone.Points);
    }
}

void KGProgressBar::Refresh()
{
    // Initialize takes its data by value, so _data is copied before it is assigned to.
    ServiceLocator::Get<ProgressBarService>().InitializeBar(*this, _data);
}

float KGProgressBar::ShareOfBar(int points) const
{
    // With a total of 1000, 250 points give 0.25 and 1500 give 1. A total of 0 or less counts as a
    // full bar, which avoids the division and puts the chests at the right end.
    return _data.TotalPoints > 0
        ? std::clamp(static_cast<float>(points) / static_cast<float>(_data.TotalPoints), 0.0f, 1.0f)
        : 1;
}

} // namespace KGInfrastructure

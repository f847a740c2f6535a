/*
 * Lays out one mission's row and redraws it from the player's stored status. Build creates the
 * bound parts, Initialize fills in what stays fixed for the mission, and Refresh chooses between
 * the active and the ended look. A claim goes through the AchievementService, whose refresh signal
 * then reaches every subscribed row. Refreshing also writes: it creates a missing status and
 * corrects the claim flag that the badge reads.
 */
#include "progression/missions/view/AchievementMissionWidget.h"

#include "framework/utils/KGFormatUtils.h"
#include "progression/missions/AchievementService.h"
#include "progression/missions/AchievementSignals.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

#include <algorithm>

namespace Achievements {
namespace {

constexpr float RowHeight = 200;

// The row's face: reached and waiting, still going, and done with.
constexpr kit::Palette Claimable{Color::Hex(0xE4FFD0), Color::Hex(0x9BD67A)};
constexpr kit::Palette InProgress = kit::Palettes::Paper;
constexpr kit::Palette AllDone{Color::Hex(0xDCD6F0), Color::Hex(0xABA6BF)};

AchievementService& Service()
{
    return ServiceLocator::Get<AchievementService>();
}

} // namespace

// Creates and binds the parts that the other methods use, so it has to run before Initialize. The
// claim button and the check mark have the same size and share one stack, so switching between
// them does not shift the row.
void AchievementMissionWidget::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(RowHeight);

    auto picture = Make<Box>(kit::Glossy(kit::Palettes::Menu, kit::Radius::Field))
                       .Size(140)
                       .Padding({0, 0, 0, 8})
                       .With(kit::Icon(108).Bind(missionImage));
    auto progress = kit::ProgressBar(kit::BarColor::Progress, 48)
                        .Bind(progressSlider)
                        .With(kit::Label().FontSize(32).Bind(progressText));
    auto words = kit::Column(kit::InkHeading().FontSize(40).Align(Anchor::Left).FillWidth().Bind(titleText), progress)
                     .Spacing(12)
                     .FillWidth();
    auto points = kit::Row(kit::Icon(44).Bind(pointsImage), kit::InkNumber().FontSize(34).Bind(pointsText)).Spacing(4);
    auto prize = kit::Column(kit::InkAmount(40).Bind(rewardView), points).Spacing(4).Width(170);
    auto claim = kit::BuyButton("Claim").FontSize(40).Size(190, kit::TouchSize).OnClick([this] { Claim(); });
    auto done = kit::Icon("ui/check", 100).Size(190, kit::TouchSize);

    Add(Make<Box>(kit::Raised(InProgress, kit::Radius::Panel))
            .AsRow(20)
            .Padding({20, 16, 20, 16 + kit::Lip})
            .Fill()
            .Bind(background)
            .With(picture, words, prize, kit::Stack(claim.Bind(claimButton), done.Bind(completedOverlay))));
}

void AchievementMissionWidget::Awake()
{
    SignalBus::Get<RefreshActiveAchievementSignal>().Subscribe(this, &AchievementMissionWidget::Refresh);
}

// The row keeps its own copy of the mission. Refresh comes last because it finds the status by the
// copied id.
void AchievementMissionWidget::Initialize(const AchievementMissionData& mission, GameSprite pointsIcon)
{
    _mission = mission;
    SetName("Mission_" + mission.id);
    titleText->SetText(mission.description);
    missionImage->SetSprite(SpritesService::GetSprite(mission.missionIcon));
    pointsImage->SetSprite(SpritesService::GetSprite(pointsIcon));
    pointsText->SetText(fmt::format("x{}", mission.points));
    Refresh();
}

bool AchievementMissionWidget::IsMissionCompleted() const
{
    return Service().IsClaimable(_mission.id);
}

void AchievementMissionWidget::Refresh()
{
    auto& statuses = Service().Data().AchievementStatus;
    auto* status = statuses.Find(_mission.id);
    // A mission without a status gets a new one here, so merely drawing a row can add an entry to
    // the player's data.
    if (!status)
        status = &statuses.Set(_mission.id, {.Progress = _mission.initialProgress});

    // Runs before the check for an ended mission, so RewardFor must also accept an index past the
    // last target: 3 for a finished mission with three targets.
    const Items::ItemState& reward = _mission.RewardFor(status->CurrentTargetIndex);
    rewardView->SetCurrentWithCustomText(reward, "x" + KGFormatUtils::FormatCurrency(reward.amount, -1));
    if (std::size_t(std::max(status->CurrentTargetIndex, 0)) >= _mission.targets.size())
        ShowEndedMission(*status);
    else
        ShowActiveMission(*status);
}

// Refresh calls this only while the index is within the targets. The flag is set first because
// both the background and the button follow it.
void AchievementMissionWidget::ShowActiveMission(PlayerAchievementStatusData& status)
{
    const auto index = std::size_t(status.CurrentTargetIndex);
    const int target = _mission.targets[index];
    status.InClaimMode = IsMissionCompleted();
    completedOverlay->SetActive(false);
    // Overrides may cover just the first targets. With one override, index 0 shows it and index 1
    // falls back to numbers such as "7/10".
    progressText->SetText(index < _mission.targetDescriptionOverride.size()
            ? _mission.targetDescriptionOverride[index]
            : fmt::format("{}/{}", status.Progress, target));
    // Progress 13 of 10 is held at a full bar, and a target of 0 counts as full instead of being
    // divided by.
    progressSlider->SetValue(std::min(1.0f, target > 0 ? float(status.Progress) / float(target) : 1.0f));
    background->SetStyle(kit::Raised(status.InClaimMode ? Claimable : InProgress, kit::Radius::Panel));
    claimButton->SetActive(status.InClaimMode);
}

// Sets every part that the active look changes, since the claim of the last target turns an active
// row into an ended one. Clearing the flag keeps the finished mission from lighting the badge.
void AchievementMissionWidget::ShowEndedMission(PlayerAchievementStatusData& status)
{
    completedOverlay->SetActive(true);
    progressSlider->SetValue(1);
    progressText->SetText("Completed");
    background->SetStyle(kit::Raised(AllDone, kit::Radius::Panel));
    status.InClaimMode = false;
    claimButton->SetActive(false);
}

// Serves both the row's button and ClaimAll. When the service refuses the claim, the row stays as
// it is.
void AchievementMissionWidget::Claim()
{
    if (Service().Claim(_mission.id, Ref<Node>(*rewardView), Ref<Node>(*pointsImage)))
        Refresh();
}

} // namespace Achievements

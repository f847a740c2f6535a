/*
 * Drives timed mission events from the tick: an event without a stored end time gets one and a
 * fresh set of missions, and an event past its end is wiped and the id moves on. Replicated
 * signals raise the progress of drawn missions until their current target is reached. A claim
 * grants the reward and advances the status, then raises signals that redraw the rows and credit
 * the points. Progress lives in the player's AchievementStatus map, which the mission rows read
 * and write too. Claiming all works from the rows that opening the screen builds.
 */
#include "progression/missions/AchievementService.h"

#include "engine/tasks/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/random/Draws.h"
#include "framework/signals/FrameworkSignals.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/TimeFormatUtils.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/liveops/LiveOpsNamespace.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/missions/AchievementSignals.h"
#include "progression/missions/view/AchievementMissionWidget.h"
#include "progression/missions/view/AchievementView.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeService.h"
#include "ui/notifications/NotificationSignals.h"
#include "ui/progressbars/ProgressBarService.h"
#include "ui/progressbars/view/KGProgressBar.h"
#include "ui/screens/ScreenService.h"

#include <algorithm>

namespace Achievements {
namespace {

// Kept in 64 bits because 25 days, 2,160,000,000 ms, already exceed a 32-bit int.
constexpr std::int64_t MillisecondsPerDay = 86'400'000;

// Claiming all stops after so many rounds, for a mission that a claim leaves claimable.
constexpr int MaxClaimAllRounds = 50;

// Random draws before the rest of the event is filled in catalogue order.
constexpr int DrawsPerMission = 64;

// Event 3 gives "achievement_3". The end time is stored under this key, so with another format a
// running event would look unstarted and Tick would draw its missions again.
std::string EventKey(int eventId)
{
    return fmt::format("achievement_{}", eventId);
}

PlayerAchievementStatusData FreshStatus(const AchievementMissionData& mission)
{
    return {.Progress = mission.initialProgress};
}

// With targets {5, 10} and index 1, progress 7 is not enough and 10 is. Index 2 lies past the last
// target, so a finished mission is never completed again, whatever its progress.
bool IsCompleted(const AchievementMissionData& mission, const PlayerAchievementStatusData& status)
{
    const auto index = std::size_t(std::max(status.CurrentTargetIndex, 0));
    return index < mission.targets.size() && status.Progress >= mission.targets[index];
}

} // namespace

AchievementService::AchievementService(AchievementView& view) : _view(view) {}

void AchievementService::Initialize()
{
    Subscribe<TickSignal>(&AchievementService::Tick);
    Subscribe<ClaimAchievementSignal>(&AchievementService::OnClaimAchievement);
    Subscribe<ReplicateSignal>(&AchievementService::OnTriggerInvoked);
    Subscribe<PlayerLoggedInSignal>(&AchievementService::OnPlayerLoggedIn);
}

// Mandatory missions go in first and count towards the event's total. None is removed if they
// alone exceed it.
void AchievementService::GenerateMissions()
{
    auto& statuses = Data().AchievementStatus;
    statuses.clear();
    const AchievementEventData& event = GetCurrentEventData();
    for (const std::string& id : event.MandatoryMissionsIds) {
        if (const AchievementMissionData* mission = Configuration.FindMission(id))
            statuses.Set(mission->id, FreshStatus(*mission));
        else
            SignalBus::Get<ErrorSignal>().Invoke({"AchievementService", "GenerateMissions",
                fmt::format("The mandatory mission \"{}\" is not in the catalogue", id), {}});
    }

    // A catalogue with fewer missions than the event asks for gives all that it has.
    std::set<std::string_view> distinct;
    for (const AchievementMissionData& mission : Configuration.Missions)
        distinct.insert(mission.id);
    // An event that asks for 10 missions from a catalogue of 6 distinct ids wants 6, and a
    // negative total wants none. An empty catalogue also gives 0, which keeps the loop below from
    // drawing out of an empty list.
    const std::size_t wanted = std::min(std::size_t(std::max(event.TotalMissions, 0)), distinct.size());
    // A repeated draw sets the same fresh status again and adds nothing to the size, so the number
    // of draws is bounded: 5 missions allow 320.
    for (int draw = 0; statuses.size() < wanted && draw < DrawsPerMission * event.TotalMissions; ++draw) {
        const AchievementMissionData& mission =
            Configuration.Missions[SharedRandom().Index(Configuration.Missions.size())];
        statuses.Set(mission.id, FreshStatus(mission));
    }
    // Makes up whatever the draws left short, so the wanted number is reached even after unlucky
    // draws.
    for (const AchievementMissionData& mission : Configuration.Missions)
        if (statuses.size() < wanted && !statuses.Find(mission.id))
            statuses.Set(mission.id, FreshStatus(mission));

    _featureUnlockService->Register({.Name = "Missions",
        .Description = "Complete missions to earn valuable rewards and boost your progress.",
        .Sprite = Configuration.BadgeData.IconId,
        .Condition = Configuration.BadgeData.Condition});
    _analyticsService->Send(AnalyticEvent::AchievementMissionsGenerated,
        {{"missions", WriteJson(statuses)}, {"event_id", Data().CurrentEventId()}});
}

// Times are in milliseconds. The tick that starts an event returns at once, and the timer text
// follows from the next tick.
void AchievementService::Tick(std::int64_t now)
{
    if (!Player())
        return;
    auto& ends = Player()->GetNamespace<LiveOpsNamespace>().ActivatedLocalEventsTimestamp;
    const std::string key = EventKey(Data().CurrentEventId());
    const std::int64_t* end = ends.Find(key);
    if (!end) {
        ends.Set(key, now + std::int64_t(GetCurrentEventData().Duration) * MillisecondsPerDay);
        GenerateMissions();
        return;
    }
    // At the exact end time the event still runs and shows 0 seconds; it ends on the first later
    // tick.
    if (*end < now) {
        EndEvent();
        return;
    }
    _view->timerText->SetText(TimeFormatUtils::GetFactoryTimerFormat((*end - now) / 1000));
}

// The rewards that were not claimed end with their event.
void AchievementService::EndEvent()
{
    // The next tick looks up the new id's key and, finding no end time, starts that event.
    Data().SetCurrentEventId(Data().CurrentEventId() + 1);
    Data().AchievementStatus.clear();
    _progressBarService->ResetEvent(ProgressBarEventType::Achievements);
    // A row that refreshes without a status writes one back, so rows left from the old event could
    // put its missions into the emptied map.
    _view->ClearRows();
    if (_screenService->currentScreen == ScreenID::AchievementScreen)
        _homeService->EnterHome();
}

// One signal can advance several missions, since every catalogue entry that names it is looked at.
void AchievementService::OnTriggerInvoked(const Replication& replication)
{
    if (!Player() || !Configuration.ActiveTriggers.contains(replication.name))
        return;
    for (const AchievementMissionData& mission : Configuration.Missions) {
        if (mission.signal != replication.name)
            continue;
        // A mission that the running event did not draw counts nothing.
        if (auto* status = Data().AchievementStatus.Find(mission.id))
            Count(mission, *status, replication.Id, replication.Amount);
    }
}

// Works on the current target alone, and a mission past its last target takes no more progress.
// Progress may overshoot: with Sum, 8 plus an amount of 5 against a target of 10 gives 13, and
// counting goes on while the claim waits.
void AchievementService::Count(const AchievementMissionData& mission, PlayerAchievementStatusData& status,
    std::int64_t id, std::int64_t amount) const
{
    const auto index = std::size_t(std::max(status.CurrentTargetIndex, 0));
    if (index >= mission.targets.size())
        return;
    const int target = mission.targets[index];
    switch (mission.strategy) {
    case AchievementStrategyType::Counter: ++status.Progress; break;
    case AchievementStrategyType::Sum: status.Progress += amount; break;
    // With targets {3, 7}, id 7 arriving first goes into the history and leaves the progress
    // alone. Id 3 then lifts the progress to 3, and claiming it lets Claim pick the 7 out of the
    // history.
    case AchievementStrategyType::SpecificMission:
        // The target is reached exactly; an id seen before its turn waits in the history.
        if (id == target)
            status.Progress = std::max<std::int64_t>(status.Progress, target);
        else
            status.MissionIdsHistory.push_back(id);
        break;
    }
    // The stored flag serves the badge through HasClaimableStatus; IsClaimable works from the
    // progress instead.
    if (status.Progress >= target)
        status.InClaimMode = true;
}

bool AchievementService::IsClaimable(std::string_view missionId) const
{
    const AchievementMissionData* mission = Configuration.FindMission(missionId);
    const auto* status = Data().AchievementStatus.Find(std::string(missionId));
    return mission && status && IsCompleted(*mission, *status);
}

// The order matters: the reward is taken for the old index before the index moves, and the signals
// go out once the status is final. The points are only announced here; OnClaimAchievement credits
// them.
bool AchievementService::Claim(std::string_view missionId, Ref<Node> rewardSource, Ref<Node> pointsSource)
{
    // This check is what allows the two lookups below to be dereferenced and the index to be used
    // on the targets.
    if (!IsClaimable(missionId))
        return false;
    const AchievementMissionData mission = *Configuration.FindMission(missionId);
    // Held by reference until the end of the claim, so nothing set off by the notes or the reward
    // may remove this entry from the map.
    PlayerAchievementStatusData& status = *Data().AchievementStatus.Find(mission.id);
    const int index = status.CurrentTargetIndex;
    const Items::ItemState reward = mission.RewardFor(index).Clone();

    SignalBus::Get<NotifyRewardSignal>().Invoke({rewardSource, reward.SpriteId(), reward.amount, 1});
    SignalBus::Get<NotifyRewardSignal>().Invoke(
        {pointsSource, GetCurrentEventData().ProgressBar.PointsIconSpriteId, double(mission.points), 1});
    reward.Use();

    const int count = int(mission.targets.size());
    status.CurrentTargetIndex = index + 1;
    // The surplus carries over: progress 13 on a target of 10 leaves 3. Without the reset,
    // progress is a running total and later targets are measured from the start.
    if (mission.resetInEachTarget)
        status.Progress -= mission.targets[std::size_t(index)];
    // With three targets, claiming index 2 would move to 3, which means finished; an endless
    // mission is held at 2 and repeats its last target.
    if (mission.endless)
        status.CurrentTargetIndex = std::min(status.CurrentTargetIndex, count - 1);
    if (status.CurrentTargetIndex < count) {
        // An id seen before its turn completes the next target at once, and only once.
        const int next = mission.targets[std::size_t(status.CurrentTargetIndex)];
        if (const auto seen = std::ranges::find(status.MissionIdsHistory, next);
            seen != status.MissionIdsHistory.end()) {
            // Without the removal, an endless mission would find the same id after every claim of
            // its repeated target.
            status.MissionIdsHistory.erase(seen);
            status.Progress = next;
        }
    }
    // Stays true when the progress already covers the next target as well, so one large gain can
    // be claimed several times in a row.
    status.InClaimMode = IsCompleted(mission, status);

    SignalBus::Get<RefreshActiveAchievementSignal>().Invoke();
    SignalBus::Get<ClaimAchievementSignal>().Invoke(mission);
    return true;
}

// The points are added before the bar is redrawn, and the state is sent to the backend after both.
void AchievementService::OnClaimAchievement(const AchievementMissionData& mission)
{
    _view->claimAllButton->SetInteractable(IsExistCollectableMission());
    _progressBarService->ClaimPoints(AchievementConfiguration::ProgressBarId, mission.points);
    _view->progressBar->Refresh();
    _analyticsService->Send(AnalyticEvent::MissionClaimed,
        {{"mission_id", mission.id}, {"mission_points", mission.points},
            {"mission_strategy", NameOf(mission.strategy)}});
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("achievement_claim");
}

// Looks at the rows on the screen, so it is false until the screen has first been opened.
// HasClaimableStatus answers from the stored flags and needs no rows.
bool AchievementService::IsExistCollectableMission() const
{
    return _isOpened &&
        std::ranges::any_of(_view->ShownMissionIds(), [this](const std::string& id) { return IsClaimable(id); });
}

// A round claims at most one target for each row, so a mission with three reached targets takes
// three rounds.
void AchievementService::ClaimAll()
{
    for (int round = 0; round < MaxClaimAllRounds && IsExistCollectableMission(); ++round)
        for (AchievementMissionWidget* row : _view->Rows())
            if (IsClaimable(row->MissionId()))
                row->Claim();
    _view->claimAllButton->SetInteractable(false);
}

// Everything up to the wait for the next frame builds the screen; only the scroll comes a frame
// later.
Task<> AchievementService::OpenAchievement()
{
    _isOpened = true;
    const AchievementEventData event = GetCurrentEventData();
    _progressBarService->InitializeBar(*_view->progressBar, event.ProgressBar);
    _view->claimAllButton->SetOnClick([this] { ClaimAll(); });
    _screenService->OpenScreen(ScreenID::AchievementScreen);

    // Without this, opening the screen again would list the missions twice.
    _view->ClearRows();
    for (const std::string& id : Data().AchievementStatus.Keys()) {
        // A mission that the catalogue has lost since the event began is left out.
        if (const AchievementMissionData* mission = Configuration.FindMission(id))
            _view->AddRow().Initialize(*mission, event.ProgressBar.PointsIconSpriteId);
    }
    _view->claimAllButton->SetInteractable(IsExistCollectableMission());
    co_await NextFrame();
    _view->ScrollToTop();
}

bool AchievementService::HasClaimableStatus() const
{
    for (const auto& [id, status] : Data().AchievementStatus)
        if (status.InClaimMode)
            return true;
    return false;
}

void AchievementService::OnPlayerLoggedIn()
{
    _badgeService->RegisterBadge(
        _badge, Configuration.BadgeData, [this] { OpenAchievement().Forget(); },
        [this] { return HasClaimableStatus(); });
}

} // namespace Achievements

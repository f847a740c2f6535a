/*
 * Runs the treasure hunt from its badge to the completed stage. The badge opens a pop-up, whose
 * board InitializeTreasureHunt fills from the saved progress and a random draw. A click on a slot
 * comes back as a signal to OnTreasureClicked, which takes the keys, grants the reward and records
 * the slot with its chest. When each chest of the stage is taken, OnStageCompleted starts the
 * cooldown and moves on. The saved lists of slots and chests must stay equally long, as a pair
 * shares one position.
 */
#include "events/treasurehunt/TreasureHuntService.h"

#include "events/treasurehunt/TreasureHuntSignals.h"
#include "events/treasurehunt/view/TreasureHuntBoardView.h"
#include "events/treasurehunt/view/TreasureHuntItemView.h"
#include "events/treasurehunt/view/TreasureHuntPopUpView.h"
#include "framework/random/Draws.h"
#include "framework/time/WorldTimeService.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/TimeFormatUtils.h"
#include "player/analytics/AnalyticsService.h"
#include "player/worlds/WorldsSignals.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/notifications/NotificationService.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>
#include <numeric>

namespace TreasureHunt {

using Items::ItemState;
using Items::ItemType;

void TreasureHuntService::Initialize()
{
    Subscribe<TickSignal>(&TreasureHuntService::Tick);
    Subscribe<TreasureHuntClickedSignal>(&TreasureHuntService::OnTreasureClicked);
    Subscribe<PlayerLoggedInSignal>(&TreasureHuntService::OnPlayerLoggedIn);
}

// The badge gets two callbacks, one to open the hunt and one to tell whether a chest can be
// collected now. The unlock notice uses the same condition as the badge.
void TreasureHuntService::OnPlayerLoggedIn()
{
    _badgeService->RegisterBadge(
        _badge, Configuration.BadgeData, [this] { OpenTreasureHunt(); }, [this] { return IsAvailableChestToCollect(); },
        ItemType::TreasureKey);
    _featureUnlockService->Register({.Name = "Treasure Hunt",
        .Description = "Collect keys and unlock treasures filled with valuable loot.",
        .State = KGGameState::Lobby,
        .Sprite = GameSprite::TreasureHuntBadge,
        .Condition = Configuration.BadgeData.Condition});
}

void TreasureHuntService::Tick(std::int64_t timestamp)
{
    // Ticks can come before there is a player or a badge view to update.
    if (!Player() || !_badge.Value || !_badge.Value->Data)
        return;
    KGBadgeView& view = *_badge.Value;
    // The badge opens by its configured condition, and then stays shut while a stage's cooldown runs, so that
    // reopening cannot skip it.
    static const KGCondition cooldownOver{KGConditionType::TreasureHuntActivation};
    const std::optional<KGCondition>& configured = Configuration.BadgeData.Condition;
    view.Data->Condition = IsConditionMet(configured) ? std::optional(cooldownOver) : configured;
    const std::int64_t end = Data().NextStageOpenTimestamp;
    view.Data->ShouldDisplayTimer = timestamp < end;
    // Both times are in milliseconds and the timer takes whole seconds: 90,500 left becomes 90.
    if (view.Data->ShouldDisplayTimer)
        KGBadgeViewExtensions::TryUpdateTimer(_badge.Value,
            TimeFormatUtils::GetBadgeTimerFormat((end - timestamp) / 1000));
}

// The end itself no longer counts as cooldown, which matches the timer's test in Tick.
bool TreasureHuntService::IsCoolingDown() const
{
    return _worldTimeService->GetServerTimestamp() < Data().NextStageOpenTimestamp;
}

// True when at least one untaken chest costs no more than the keys held. With 3 keys and untaken
// chests at 5 and 3, the second one decides it.
bool TreasureHuntService::IsAvailableChestToCollect() const
{
    if (!Player() || IsCoolingDown())
        return false;
    const std::vector<TreasureHuntChestData>& chests = CurrentStage().Chests;
    for (std::size_t i = 0; i < chests.size(); ++i)
        if (std::ranges::count(Data().TreasuresRewardsIndex, int(i)) == 0 &&
            Data().TreasureKeys() >= chests[i].KeysRequire)
            return true;
    return false;
}

void TreasureHuntService::OpenTreasureHunt()
{
    _popUpService->Open<TreasureHuntPopUpView>(TreasureHuntPopUpArgs{BoardSide(CurrentStage().Chests.size())});
}

void TreasureHuntService::InitializeTreasureHunt(TreasureHuntBoardView& board)
{
    _currentBoard = board;
    // Remembers the stage this board was laid out for, so that OnTreasureClicked can tell a click
    // on an outdated board.
    _boardStage = Data().CurrentStage;
    const TreasureHuntStageData& stage = CurrentStage();
    const int slots = board.SlotsCount();
    if (std::size_t(slots) != stage.Chests.size())
        throw std::out_of_range(fmt::format("A board of {} slots for {} chests", slots, stage.Chests.size()));

    // These hold the chests and slots not yet used. With 4 slots, opened slots 2 and 0 and their
    // chests 1 and 3, slots 1 and 3 remain for chests 0 and 2.
    auto freeChests = std::vector<int>(std::size_t(slots));
    auto freeSlots = std::vector<int>(std::size_t(slots));
    std::iota(freeChests.begin(), freeChests.end(), 0);
    std::iota(freeSlots.begin(), freeSlots.end(), 0);
    board.Initialize(stage.Number, Data().TreasureKeys());

    const std::vector<int> opened = Data().CollectedTreasures;
    const std::vector<int> chestsOpened = Data().TreasuresRewardsIndex;
    if (opened.size() != chestsOpened.size())
        throw std::out_of_range("The opened slots and their chests do not pair up");
    for (std::size_t p = 0; p < opened.size(); ++p) {
        const int slot = opened[p];
        const int chest = chestsOpened[p];
        // Each erase must remove exactly one entry. A repeated or foreign index removes none, and
        // the throw comes before that index is used to look up a chest.
        if (std::erase(freeChests, chest) != 1 || std::erase(freeSlots, slot) != 1)
            throw std::out_of_range(
                fmt::format("Slot {} or chest {} is opened twice or lies off the board", slot, chest));
        const TreasureHuntChestData& data = stage.Chests[std::size_t(chest)];
        board.Slot(slot).Initialize(slot, chest, true, data.KeysRequire, data.Reward);
    }
    for (const int slot : freeSlots) {
        // Draws without putting back, so no chest lies in two slots. Each opened pair took one
        // entry from both lists, so a chest is left for every free slot. The draw is not saved:
        // unopened slots are dealt again whenever a board is initialized, and only a click fixes a
        // pair.
        const std::size_t pick = SharedRandom().Index(freeChests.size());
        const int chest = freeChests[pick];
        freeChests.erase(freeChests.begin() + std::ptrdiff_t(pick));
        const TreasureHuntChestData& data = stage.Chests[std::size_t(chest)];
        board.Slot(slot).Initialize(slot, chest, false, data.KeysRequire, data.Reward);
    }
}

void TreasureHuntService::OnTreasureClicked(const TreasureHuntClickedRecord& record)
{
    // The last chest's second tap would otherwise pay again, and land on the next stage's board.
    if (_boardStage != Data().CurrentStage)
        return;
    // Either a used slot or a used chest ends the click, before any keys are taken.
    if (std::ranges::count(Data().CollectedTreasures, record.TreasureIndex) > 0 ||
        std::ranges::count(Data().TreasuresRewardsIndex, record.RewardIndex) > 0)
        return;

    // A price is an item with a negative amount: a chest for 3 keys gives -3, and using it spends
    // them.
    const ItemState price = ItemState::CreateItem(ItemType::TreasureKey, -double(record.KeysRequire));
    if (!price.ItCanBeUse()) {
        _notificationService->NotifyMessage({"Not enough keys", ToastColor::Failure});
        return;
    }
    _analyticsService->Send(AnalyticEvent::TreasureHuntClaimed,
        {{"current_stage", Data().CurrentStage}, {"reward_type", NameOf(record.Reward.Type)},
            {"reward_amount", int(record.Reward.amount)}, {"keys_cost", int(price.amount)},
            {"chest_index", record.TreasureIndex}, {"reward_index", record.RewardIndex}});
    price.Use();
    record.Reward.Use();
    // Both lists grow together, which keeps the pairing that InitializeTreasureHunt checks.
    Data().CollectedTreasures.push_back(record.TreasureIndex);
    Data().TreasuresRewardsIndex.push_back(record.RewardIndex);

    // Must follow the two additions, since it counts the chest just opened: on a board of 4, the
    // fourth makes the sizes equal.
    if (Data().TreasuresRewardsIndex.size() >= CurrentStage().Chests.size())
        OnStageCompleted(Data().CurrentStage).Forget();
    if (_currentBoard)
        _currentBoard->ShowKeys(Data().TreasureKeys());
    SignalBus::Get<TreasureHuntCollectedSignal>().Invoke(record.TreasureIndex);
}

// Takes the stage by value, so the number of the completed stage does not change when the saved
// one moves on.
Task<> TreasureHuntService::OnStageCompleted(int stage)
{
    SignalBus::Get<TreasureHuntStageCompletedSignal>().Invoke();
    _analyticsService->Send(AnalyticEvent::TreasureHuntStageCompleted, {{"completed_stage", stage}});
    // Minutes become milliseconds, so 90 give 5,400,000. Widening comes before the multiplication
    // because an int would overflow beyond 35,791 minutes.
    const std::int64_t cooldown = std::int64_t(Configuration.Stage(stage).CooldownInMinutes) * 60'000;
    Data().NextStageOpenTimestamp = _worldTimeService->GetServerTimestamp() + cooldown;
    // The index may pass the last stage, and Stage then returns the last one again. Both lists are
    // cleared with it, as their indices belong to the old board.
    ++Data().CurrentStage;
    Data().CollectedTreasures.clear();
    Data().TreasuresRewardsIndex.clear();

    // Held apart from _currentBoard, which may refer to a newer board after the delay. The
    // completed board may also be gone by then, hence the check before it is used.
    const Ref<TreasureHuntBoardView> board = _currentBoard;
    co_await Delay(0.5);
    if (board)
        board->ShowStageCompleted();
}

} // namespace TreasureHunt

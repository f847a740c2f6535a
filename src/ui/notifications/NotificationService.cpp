/*
 * Turns calls and signals into notes and chest panels on the view. Toasts go through a queue that
 * Tick empties one at a time, while reward and general notes are added directly and may overlap.
 * The tooltip handlers count the rewards and initialize the panel that the view lays out for that
 * many.
 */
#include "ui/notifications/NotificationService.h"

#include "framework/time/WorldTimeSignals.h"
#include "items/chests/view/ChestInfoPopUp.h"
#include "ui/notifications/NotificationSignals.h"
#include "ui/notifications/view/NotificationWidgets.h"
#include "ui/notifications/view/NotificationsView.h"

namespace KGInfrastructure {

NotificationService::NotificationService(NotificationsView& view) : _view(view) {}

void NotificationService::Initialize()
{
    _view->ClearNotes();
    Subscribe<TickSignal>(&NotificationService::Tick);
    Subscribe<NotifyRewardSignal>(&NotificationService::OnNotifyReward);
    Subscribe<ShowRewardsTooltipSignal>(&NotificationService::ShowRewardsTooltip);
    Subscribe<ShowRandomChestTooltipSignal>(&NotificationService::ShowRandomChestTooltip);
    Subscribe<ShowLevelChestTooltipSignal>(&NotificationService::ShowLevelChestTooltip);
}

void NotificationService::NotifyMessage(NotificationMessage message)
{
    _messagesQueue.push_back(std::move(message));
}

void NotificationService::Tick()
{
    if (_messagesQueue.empty())
        return;
    // One message is taken per tick, so three that were queued together appear on three ticks, in
    // order.
    const NotificationMessage message = std::move(_messagesQueue.front());
    _messagesQueue.pop_front();

    // The Ref is empty once the previous toast has destroyed itself. One that is still up is
    // hidden now, so that two toasts never overlap.
    if (_currentNotification)
        _currentNotification->ForceHide();
    _currentNotification = _view->AddNote<MessageNotification>(Configuration);
    _currentNotification->Initialize(message.Message, message.color);
}

void NotificationService::NotifyReward(Ref<Node> source, GameSprite reward, double amount, float delay, float scale)
{
    NotifyRewardWithDelay(std::move(source), reward, amount, delay, scale).Forget();
}

// Takes its arguments by value, since the coroutine may outlive the caller's variables while it
// waits.
Task<> NotificationService::NotifyRewardWithDelay(Ref<Node> source, GameSprite reward, double amount, float delay,
    float scale)
{
    if (delay > 0)
        co_await Delay(delay);
    // The source is tested after the wait, because it may be destroyed in the meantime.
    if (source)
        _view->AddNote<RewardNotification>(Configuration).Initialize(*source, reward, amount, scale);
}

void NotificationService::OnNotifyReward(const NotifyRewardPayload& payload)
{
    NotifyReward(payload.Source, payload.Icon, payload.Amount, 0, payload.Scale);
}

void NotificationService::NotifyGeneral(const Node& source, Sprite sprite, std::string_view generalText,
    Color textColor)
{
    _view->AddNote<GeneralNotification>(Configuration).Initialize(source, sprite, generalText, textColor);
}

Chests::ChestInfoPopUp& NotificationService::GetCorrectChestContainer(std::size_t size) const
{
    return _view->ChestPanelFor(size);
}

void NotificationService::ShowRewardsTooltip(const ShowRewardsTooltipPayload& payload)
{
    GetCorrectChestContainer(payload.Rewards.size()).Initialize(payload.Name, payload.Sprite, payload.Rewards);
}

void NotificationService::ShowRandomChestTooltip(const ShowRandomChestTooltipPayload& payload)
{
    GetCorrectChestContainer(payload.ChestData.Rewards.size()).Initialize(payload.Name, payload.ChestData);
}

void NotificationService::ShowLevelChestTooltip(const ShowLevelChestTooltipPayload& payload)
{
    // A level outside the list throws here, before a panel is touched; a negative index turns into
    // a huge one and throws too. A level with 10 rewards opens the panel for 9 to 12.
    const std::size_t rows = payload.ChestData.Rewards.at(static_cast<std::size_t>(payload.LevelIndex)).size();
    GetCorrectChestContainer(rows).Initialize(payload.Name, payload.ChestData, payload.LevelIndex);
}

} // namespace KGInfrastructure

#pragma once

#include "base/Color.h"
#include "engine/widgets/Sprite.h"
#include "framework/services/KGService.h"
#include "ui/notifications/NotificationConfiguration.h"

#include <deque>

namespace Chests {
class ChestInfoPopUp;
}

namespace KGInfrastructure {

enum class GameSprite;
class MessageNotification;
class NotificationsView;
struct NotifyRewardPayload;
struct ShowLevelChestTooltipPayload;
struct ShowRandomChestTooltipPayload;
struct ShowRewardsTooltipPayload;

namespace ToastColor {
inline constexpr Color Failure{1, 0, 0, 1};
inline constexpr Color Success{0, 1, 0, 1};
inline constexpr Color Warning{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Locked{0.5f, 0.5f, 0.5f, 1};
} // namespace ToastColor

struct NotificationMessage {
    std::string Message;
    Color color = White;

    RECORD(NotificationMessage, FIELD(Message), FIELD(color));
};

// Puts short messages that remove themselves on top of everything, and opens the chest panels.
//
//     _notificationService->NotifyMessage({"Not enough gems!", ToastColor::Failure});
class NotificationService : public KGService<NotificationConfiguration> {
public:
    explicit NotificationService(NotificationsView& view);

    void Initialize() override;

    // Queues a toast. Each tick shows the oldest, in place of the one before it.
    void NotifyMessage(NotificationMessage message);

    // Floats an icon and a signed amount up from the source, unless that has gone by then.
    void NotifyReward(Ref<Node> source, GameSprite reward, double amount, float delay = 0, float scale = 1);

    // Flashes a text, and a picture unless it is empty, at the source.
    void NotifyGeneral(const Node& source, Sprite sprite, std::string_view generalText, Color textColor);

    // The panel that is laid out for so many rewards.
    Chests::ChestInfoPopUp& GetCorrectChestContainer(std::size_t size) const;

private:
    void Tick();
    Task<> NotifyRewardWithDelay(Ref<Node> source, GameSprite reward, double amount, float delay, float scale);
    void OnNotifyReward(const NotifyRewardPayload& payload);
    void ShowRewardsTooltip(const ShowRewardsTooltipPayload& payload);
    void ShowRandomChestTooltip(const ShowRandomChestTooltipPayload& payload);
    void ShowLevelChestTooltip(const ShowLevelChestTooltipPayload& payload);

    Ref<NotificationsView> _view;
    std::deque<NotificationMessage> _messagesQueue;
    Ref<MessageNotification> _currentNotification;
};

} // namespace KGInfrastructure

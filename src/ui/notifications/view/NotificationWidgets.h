#pragma once

#include "engine/tweens/Tween.h"
#include "ui/View.h"
#include "ui/notifications/NotificationConfiguration.h"

namespace KGInfrastructure {

enum class GameSprite;

// A message that plays its animation once and then destroys itself. The pointer passes through it.
class NotificationWidget : public Node {
public:
    explicit NotificationWidget(NotificationConfiguration configuration) : _configuration(std::move(configuration)) {}

protected:
    Tween Rise();
    void FadeAway(float seconds, float delay = 0);

    NotificationConfiguration _configuration;
};

// A toast.
class MessageNotification : public NotificationWidget {
public:
    using NotificationWidget::NotificationWidget;

    void Initialize(std::string_view message, Color color);

    // It is still destroyed when its time is up.
    void ForceHide() { SetActive(false); }

protected:
    void Build() override;

private:
    BOUND(Text, text);
};

// "x25" in white for a gain, "-5" in red for a loss, beside the item's icon.
class RewardNotification : public NotificationWidget {
public:
    using NotificationWidget::NotificationWidget;

    void Initialize(const Node& source, GameSprite spriteIcon, double amount, float scale);

protected:
    void Build() override;

private:
    BOUND(Image, icon);
    BOUND(Text, amountText);
};

// Grows out of its source and fades where it is.
class GeneralNotification : public NotificationWidget {
public:
    using NotificationWidget::NotificationWidget;

    void Initialize(const Node& source, Sprite sprite, std::string_view generalText, Color textColor = {0, 0, 0, 1});

protected:
    void Build() override;

private:
    BOUND(Image, icon);
    BOUND(Text, text);
};

} // namespace KGInfrastructure

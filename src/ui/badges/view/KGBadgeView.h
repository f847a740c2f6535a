#pragma once

#include "framework/conditions/KGBadgeData.h"
#include "ui/View.h"
#include "ui/widgets/KGButton.h"

namespace kit {
class BoxedText;
}

namespace KGInfrastructure {

// A feature's way in: an icon and a title, with a timer, a counter and a red dot as the feature wishes. While its
// condition is not met it is locked, and a tap only tells what unlocks it. Scripts find it as "<EventId>Badge".
class KGBadgeView : public KGButton {
public:
    static constexpr float Width = 168;
    static constexpr float TileSize = 136;

    void Initialize(const KGBadgeData& data, std::function<void()> onClick,
        std::function<bool()> redIndicationPredicate);

    // The counter is hidden while the rule gives less than 0.
    void AttachCounterPredicate(std::function<int()> rule) { _counterPredicate = std::move(rule); }

    // Does nothing unless the data asks for a timer.
    void UpdateTimer(std::string_view timer);

    // Asks the rules again, and tells whether the red dot is on.
    bool Refresh();

    // Empty until it is initialized.
    std::optional<KGBadgeData> Data;

protected:
    void Build() override;

private:
    void OnClicked();
    void UpdateCounterAppearance(bool unlocked);
    void SetLocked(bool locked);

    std::function<void()> _onBadgeClick;
    std::function<bool()> _redIndicationPredicate;
    std::function<int()> _counterPredicate;
    Color _backgroundColor;

    BOUND(Box, background);
    BOUND(Image, icon);
    BOUND(Text, titleText);
    BOUND(Text, timerText);
    BOUND(Text, conditionText);
    BOUND(kit::BoxedText, counterText);
    BOUND(Node, redDot);
    BOUND(Node, lockContainer);
};

namespace KGBadgeViewExtensions {

// False when there is no badge.
bool TryUpdateTimer(const Ref<KGBadgeView>& badge, std::string_view timer);

} // namespace KGBadgeViewExtensions

} // namespace KGInfrastructure

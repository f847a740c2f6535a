#pragma once

#include "framework/conditions/KGCondition.h"
#include "ui/View.h"
#include "ui/widgets/KGButton.h"

namespace KGInfrastructure {

// One of the tabs along the bottom of the home screen.
class HomeTab : public KGButton {
public:
    // The main tab is larger than the others.
    HomeTab(std::string title, std::string_view iconName, bool isMain);

    void SetSelected(bool selected);

    // Hidden until the tab's feature shows it. It is never seen on a locked tab.
    Node& RedDot() const { return *redDot; }

    // While the condition is not met the tab looks locked, and says what opens it. Turning the tap down is up to the
    // button's action. The condition is read every frame, so pass a field of a service's Configuration.
    void LockUntil(const std::optional<KGCondition>& condition) { _condition = &condition; }
    void LockUntil(std::optional<KGCondition>&&) = delete;

protected:
    void Update() override;
    void Draw(Painter& painter, Rect bounds) override;

private:
    std::string _title;
    const std::optional<KGCondition>* _condition = nullptr;
    bool _selected = false;
    bool _locked = false;
    BOUND(Image, icon);
    BOUND(Text, label);
    BOUND(Text, lock);
    BOUND(Node, notices);
    BOUND(Node, redDot);
};

} // namespace KGInfrastructure

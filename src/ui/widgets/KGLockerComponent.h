#pragma once

#include "framework/conditions/KGCondition.h"
#include "ui/View.h"

namespace KGInfrastructure {

// A padlock over the words of the condition that opens it: gold for what is bought, white for what is earned. It has
// no backdrop, takes no taps, and shows nothing while the condition is met.
//
//     Make<KGLockerComponent>(72.0f).At(Anchor::Center).Bind(locker)
class KGLockerComponent : public Node {
public:
    explicit KGLockerComponent(float lockSize = 80) : _lockSize(lockSize) {}

    void Initialize(const std::optional<KGCondition>& condition);

protected:
    void Build() override;

private:
    float _lockSize;
    BOUND(Image, goldLocker);
    BOUND(Image, whiteLocker);
    BOUND(Text, descriptionText);
};

} // namespace KGInfrastructure

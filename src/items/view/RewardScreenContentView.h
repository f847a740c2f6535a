#pragma once

#include "base/Color.h"
#include "items/RewardsContextType.h"
#include "ui/View.h"

namespace Items {

// The mood of one context: who stands on the ribbon, and in what light.
struct RewardsLook {
    // Every context has one.
    static RewardsLook Of(RewardsContextType context);

    std::string_view hero;
    std::string_view leftFriend;
    std::string_view rightFriend;
    Color light;
    bool isCheerful = true;
};

// The banner over the received rewards: eggs on a ribbon with the title.
class RewardScreenContentView : public Node {
public:
    static constexpr float FadeDuration = 0.7f;
    static constexpr float ScaleDuration = 0.9f;
    static constexpr float StartScale = 1.3f;

    explicit RewardScreenContentView(const RewardsLook& look) : _look(look) {}

    // Drops the banner into place.
    Task<> Show(std::string title);

protected:
    void Build() override;

private:
    Element<Image> Egg(std::string_view picture, float size, float tilt, float hopSeconds) const;

    RewardsLook _look;
    BOUND(Text, contentTitle);
};

} // namespace Items

#pragma once

#include "engine/widgets/Image.h"
#include "framework/Prelude.h"

namespace KGInfrastructure {

// An image that plays a list of pictures. During a duel it keeps the battle's speed and stops when the duel does.
class KGAnimationClip : public Image {
public:
    KGAnimationClip(std::vector<Sprite> sheets, float totalDuration)
        : _sheets(std::move(sheets)), _totalDuration(totalDuration)
    {
    }

    // Does nothing without pictures or without a duration. A single pass ends on the last picture.
    void StartAnimation() { Play().Forget(); }

    // Of one pass, at normal speed.
    float Duration() const { return _totalDuration; }

    bool startOnEnable = false;
    bool looping = false;

protected:
    void OnEnable() override;

private:
    Task<> Play();

    std::vector<Sprite> _sheets;
    float _totalDuration;
};

} // namespace KGInfrastructure

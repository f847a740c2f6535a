#pragma once

#include "engine/tweens/Tween.h"
#include "ui/View.h"

namespace KGInfrastructure {

class TransitionScreenView;

// The transition's fade, and over it the busy indicator.
class LoaderView : public Node {
public:
    void Prepare();
    void ShowLoader(bool shown);

    // The fade blocks input from the start of FadeIn to the start of FadeOut, and is shown until HideFade.
    Tween FadeIn(float seconds);
    Tween FadeOut(float seconds);
    void HideFade();

    bool IsFadeShown() const { return fadeBackground->IsActive(); }
    bool FadeBlocksInput() const { return IsFadeShown() && fadeBackground->BlocksInput(); }

protected:
    void Build() override;

private:
    BOUND(TransitionScreenView, transitionScreen);
    BOUND(Node, fadeBackground);
    BOUND(Node, loader);
};

} // namespace KGInfrastructure

#pragma once

#include "ui/View.h"
#include "ui/loader/LoaderSignals.h"

namespace KGInfrastructure {

// Two panels that slide in from the sides and meet in the middle. The game only prepares it: its transitions are the
// plain fade.
class TransitionScreenView : public Node {
public:
    void Prepare();

    // Throws for a kind that has no icon.
    void ShowTransition(TransitionScreenType type);
    Task<> HideTransition(std::function<void()> callback);

protected:
    void Build() override;

private:
    Task<> Slide(float distanceFromMiddle);

    BOUND(Node, transitionScreenContainer);
    BOUND(Node, leftScreen);
    BOUND(Node, rightScreen);
    BOUND(Image, leftIcon);
    BOUND(Image, rightIcon);

    Task<> _show;
    bool isTransitioning = false;
};

} // namespace KGInfrastructure

#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

// The title screen with its loading bar, which is shown until the worlds screen opens.
class LoadingView : public Node {
public:
    BOUND(Slider, loadingProgressSlider);
    BOUND(Text, loadingProgressText);
    BOUND(Text, unreachableText); // Shown while the start waits on a backend that does not answer.

protected:
    void Build() override;
};

} // namespace KGInfrastructure

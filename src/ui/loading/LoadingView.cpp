#include "ui/loading/LoadingView.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void LoadingView::Build()
{
    Add(kit::Backdrop("scenery/loading").BlockInput());
    Add(kit::Column(Make<Text>("EGG", kit::Outlined(230, kit::Cream)),
        Make<Text>("DUELS", kit::Outlined(230, kit::Gold)))
            .Spacing(-76)
            .Rotation(-4)
            .At(Anchor::Top, {0, 130}));
    Add(kit::Column(kit::Number().Bind(loadingProgressText),
        kit::ProgressBar(kit::Gold, 64).Bind(loadingProgressSlider))
            .Width(840)
            .At(Anchor::Bottom, {0, -130}));
}

} // namespace KGInfrastructure

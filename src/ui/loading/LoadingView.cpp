/*
 * Lays out the title screen and leaves it passive: whoever runs the loading fills the public
 * progress widgets and shows the unreachable notice, which starts hidden.
 */
#include "ui/loading/LoadingView.h"

#include "ui/kit/Kit.h"
#include "ui/loading/TitleLogo.h"

namespace KGInfrastructure {

void LoadingView::Build()
{
    Add(kit::Backdrop("scenery/loading").BlockInput());
    Add(TitleLogo());
    Add(kit::Column(kit::Chip("The server can't be reached. Still trying...", kit::Dusk).Hidden().Bind(unreachableText),
        kit::Number().Bind(loadingProgressText), kit::ProgressBar(kit::Gold, 64).Bind(loadingProgressSlider))
            .Width(840)
            .At(Anchor::Bottom, {0, -130}));
}

} // namespace KGInfrastructure

/*
 * Layers the two screen covers: the fade box is added before the loader, so the busy indicator
 * shows over it. Each fade method returns its tween, and the caller must let the FadeOut tween end
 * before it calls HideFade, or the fade is cut short.
 */
#include "ui/loader/view/LoaderView.h"

#include "ui/kit/Kit.h"
#include "ui/loader/view/TransitionScreenView.h"

namespace KGInfrastructure {

void LoaderView::Build()
{
    Add(Make<TransitionScreenView>().Cover().Bind(transitionScreen));
    Add(Make<Box>(kit::Night).Cover().Alpha(0).Hidden().Bind(fadeBackground));
    Add(Make<Box>(kit::Dim.WithAlpha(0.6f))
            .Cover()
            .BlockInput()
            .Hidden()
            .Bind(loader)
            .With(kit::Spinner(260), kit::Icon("ui/nest", 120)));
}

void LoaderView::Prepare()
{
    transitionScreen->Prepare();
}

void LoaderView::ShowLoader(bool shown)
{
    loader->SetActive(shown);
}

Tween LoaderView::FadeIn(float seconds)
{
    fadeBackground->SetActive(true);
    fadeBackground->SetBlocksInput(true);
    return Tweens::Fade(*fadeBackground, 1, seconds).SetEase(Ease::InSine);
}

Tween LoaderView::FadeOut(float seconds)
{
    fadeBackground->SetBlocksInput(false);
    return Tweens::Fade(*fadeBackground, 0, seconds).SetEase(Ease::OutSine);
}

void LoaderView::HideFade()
{
    // At alpha 0 the box is still active, and IsFadeShown stays true until this.
    fadeBackground->SetActive(false);
}

} // namespace KGInfrastructure

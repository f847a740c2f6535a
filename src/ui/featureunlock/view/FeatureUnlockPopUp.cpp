/*
 * Lays out the announcement's dialog in Build and fills it from the data in Initialize. Initialize
 * writes to the elements that Build binds, so Build has to have run first.
 */
#include "ui/featureunlock/view/FeatureUnlockPopUp.h"

#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace KGInfrastructure {
namespace {

Element<Image> Sparkle(float size, Vec2 offset)
{
    return kit::Icon("ui/sparkle", size).At(Anchor::Center, offset);
}

} // namespace

// On a dark tray, since a skill's text marks the next star's value in bright green, which cream would swallow.
Element<Box> FeatureUnlockPopUp::Description()
{
    return kit::Tray(kit::LightBody().FontSize(40).Rich().FillWidth().Bind(descriptionText))
        .Padding(28, 16)
        .FillWidth()
        .Bind(descriptionTray);
}

void FeatureUnlockPopUp::Build()
{
    auto showcase = Make<Box>(kit::Framed(kit::Violet, kit::Radius::Panel)).FillWidth().Height(460);
    // The clip cuts off whatever part of the rays reaches beyond this stack, which sits 12 inside
    // the frame.
    showcase->Add(kit::Stack(kit::Rays(1000), kit::Icon("ui/glow", 520).At(Anchor::Center)).Fill().Margin(12).Clip());
    auto close = kit::PrimaryButton("Awesome!").Width(440).Bind(closeButton);
    close->SetAnswersBackKey(true);

    Add(kit::Dialog(kit::Ribbon().Bind(titleText),
        showcase.With(Sparkle(84, {-250, -110}), Sparkle(52, {-300, 90}), Sparkle(64, {260, -130}),
            Sparkle(96, {270, 100}), kit::Icon(320).Bind(image)),
        kit::InkHeading().FontSize(68).Bind(nameText), Description(), std::move(close)));
}

void FeatureUnlockPopUp::Initialize(const FeatureUnlockData& data)
{
    titleText->SetText(data.Title.empty() ? "Feature Unlocked!" : data.Title);
    image->SetSprite(data.InternalSprite ? data.InternalSprite : SpritesService::GetSprite(data.Sprite));
    nameText->SetText(data.Name);
    descriptionText->SetText(data.Description);
    // Without a description, the tray would be left as an empty dark strip, so it is hidden
    // together with its text.
    descriptionTray->SetActive(!data.Description.empty());

    // The icon has to start from nothing for the tween to have something to grow. It waits 0.1
    // seconds and is in place after 0.55, passing its full size briefly because of OutBack.
    image->SetScale(0);
    Tweens::Scale(*image, 1, 0.45f).SetDelay(0.1f).SetEase(Ease::OutBack);
}

} // namespace KGInfrastructure

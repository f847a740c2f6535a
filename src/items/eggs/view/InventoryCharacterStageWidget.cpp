/*
 * Shows one team slot and switches it between its egg and a vacant or locked pedestal. Build
 * leaves the vacancy and the lock both visible, so PutCharacter or RemoveCharacter has to be
 * called before the slot looks right. Each of them sets the visibility of every part that differs,
 * so they can follow each other in any order.
 */
#include "items/eggs/view/InventoryCharacterStageWidget.h"

#include "items/eggs/InventorySignals.h"
#include "ui/kit/Kit.h"

#include <algorithm>

namespace Eggs {
namespace {

constexpr Color ActiveStageColor = kit::Gold;
constexpr Color EmptyStageColor = kit::Cream;
constexpr Color LockStageColor = kit::Palettes::Disabled.face;

constexpr float EggHeight = 225;
constexpr float BobHeight = 17.5f;
constexpr float BobSeconds = 1.5f;

// From the foot of the pedestal to where an egg's picture ends.
constexpr Vec2 OnPedestal{0, -44};

} // namespace

void InventoryCharacterStageWidget::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(280);
    Add(kit::Tappable(Make<Image>(Sprite::Named("ui/pedestal"))
                          .Size(208, 96)
                          .At(Anchor::Bottom)
                          .Bind(stageImage)
                          .With(Make<Image>(Sprite::Named("ui/pedestal-lines")).Cover()),
        kit::Icon("ui/egg-vacancy", 200).At(Anchor::Bottom, OnPedestal).Bind(vacancy),
        kit::Icon("ui/lock", 88).At(Anchor::Bottom, {0, -76}).Bind(lockIcon),
        kit::Chip("", kit::Night).At(Anchor::Bottom, {0, -6}).Bind(lockText),
        kit::Stack(kit::Icon(EggHeight).At(Anchor::Bottom, OnPedestal).Bind(eggImage))
            .Cover()
            .Hidden()
            .Bind(activeSide))
            .Fill()
            .Bind(button));
}

void InventoryCharacterStageWidget::Start()
{
    // The egg rises for 1.5 seconds and sinks for the next 1.5, without end. Neither PutCharacter
    // nor RemoveCharacter touches this tween, so a new egg needs no restart.
    Tweens::Move(*eggImage, {0, -BobHeight}, BobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void InventoryCharacterStageWidget::PutCharacter(Sprite sprite, int width, int height)
{
    stageImage->SetColor(ActiveStageColor);
    // The height stays fixed and the width follows the picture's proportions: 800 x 1000 becomes
    // 180 x 225. A height of zero counts as 1 to avoid dividing by it.
    eggImage->SetWidth(EggHeight * static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    eggImage->SetSprite(sprite);
    activeSide->SetActive(true);
    vacancy->SetActive(false);
    lockIcon->SetActive(false);
    lockText->SetActive(false);
    button->SetOnClick([this] { OnClick(); });
}

void InventoryCharacterStageWidget::RemoveCharacter(const std::optional<KGCondition>& condition)
{
    // The condition decides between an open slot and a locked one; a locked one is dimmed and
    // shows the condition's description.
    const bool isOpen = IsConditionMet(condition);
    stageImage->SetColor(isOpen ? EmptyStageColor : LockStageColor);
    activeSide->SetActive(false);
    vacancy->SetActive(true);
    vacancy->SetAlpha(isOpen ? 1 : 0.45f);
    lockIcon->SetActive(!isOpen);
    lockText->SetActive(!isOpen);
    lockText->SetText(KGConditionExtensions::Description(condition));
    // Drops the handler set by PutCharacter, so an empty slot does not report a click.
    button->SetOnClick({});
}

void InventoryCharacterStageWidget::OnClick() const
{
    // IsTopHolder tells listeners that the index counts team slots rather than cards in the
    // collection.
    SignalBus::Get<InventoryEggHolderClickedSignal>().Invoke({.CurrentIndex = stageIndex, .IsTopHolder = true});
}

} // namespace Eggs

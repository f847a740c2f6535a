/*
 * Shows an egg's card in one of four states: blank, locked, ready to unlock, or owned. Initialize
 * picks the state, sets which parts are visible and what a tap does, then leaves the pictures and
 * numbers to ShowEgg. Cards are reused for other eggs, so each call has to settle everything that
 * an earlier one may have changed.
 */
#include "items/eggs/view/InventoryEggHolderWidget.h"

#include "items/eggs/InventoryService.h"
#include "items/eggs/view/EggLooks.h"
#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/kit/Kit.h"

namespace Eggs {
namespace {

constexpr Vec2 CardSize{240, 320};

// Reaches a little under the frame, which hides its corners.
constexpr Insets Window{15, 15, 15, 76};

constexpr Color LockedEggColor = Color::Hex(0x8F7FDB);
// Out of 255, so a little over half opaque: the scenery shows through the strip behind the level.
constexpr std::uint8_t LevelFrameAlpha = 135;

} // namespace

void InventoryEggHolderWidget::Build()
{
    pressedScale = 0.95f;
    SetWidth(CardSize.x);
    SetHeight(CardSize.y);
    Add(Make<Box>(kit::Night, kit::Radius::Tile).Fill().Bind(nonExistEggContainer));
    Add(BuildEgg().Bind(existEggContainer));
    Add(kit::Icon("ui/lock", 60).At(Anchor::TopRight, {-2, 0}).Bind(lockEggContainer));
    // The button is just 96 high, so its touch area is given a minimum size of its own.
    Add(kit::BuyButton("Unlock")
            .FontSize(44)
            .Size(CardSize.x - 8, 96)
            .At(Anchor::Bottom, {0, -2})
            .Apply([](Node& button) { button.SetMinimumTouchSize(kit::TouchSize); })
            .Bind(summonButton));
}

Element<Node> InventoryEggHolderWidget::BuildEgg()
{
    auto window = Make<Box>(kit::Night)
                      .Fill()
                      .Margin(Window)
                      .With(Make<Image>(Sprite(), Image::Scaling::Cover).Cover().Bind(eggBackgroundImage),
                          kit::Icon(196).At(Anchor::Top, {0, 4}).Bind(eggImage),
                          Make<Box>(Transparent)
                              .FillWidth()
                              .Height(44)
                              .At(Anchor::Bottom)
                              .Bind(levelFrameImage)
                              .With(kit::Label().FontSize(32).Bind(eggLevelText)));

    auto shards = kit::ProgressBar(kit::BarColor::Mana, 48)
                      .Width(200)
                      .At(Anchor::Bottom, {0, -22})
                      .Bind(eggShardStatusSlider)
                      .With(kit::Label().FontSize(32).Bind(eggShards));

    // The frame lies over the window and covers its edges; the emblem, the star and the shard bar
    // come later so that they stand on top of the frame.
    return kit::Stack(window, Make<Image>(Sprite::Named("ui/egg-card")).Fill().Bind(rarityFrame),
        Make<Image>(Sprite::Named("ui/egg-card-lines")).Fill(),
        kit::Icon(64).At(Anchor::TopLeft, {-2, -2}).Bind(typeIcon),
        kit::Icon("ui/star", 76)
            .At(Anchor::TopRight, {6, -10})
            .Bind(starIcon)
            .With(kit::Label().FontSize(32).Margin({0, 6, 0, 0}).Bind(starsText)),
        shards)
        .Fill();
}

void InventoryEggHolderWidget::Initialize(const std::optional<EggInfo>& eggInfo, bool isLock, bool isTopHolder,
    int viewIndex)
{
    // Being ready to unlock outranks `isLock`: such an egg gets the button instead of the padlock
    // and is shown in full colour.
    const bool offersUnlock = eggInfo && eggInfo->IsUnlockAvailable();
    SetActive(true);
    existEggContainer->SetActive(eggInfo.has_value());
    nonExistEggContainer->SetActive(!eggInfo && !isLock);
    lockEggContainer->SetActive(isLock && !offersUnlock);
    summonButton->SetActive(offersUnlock);
    // Clears the handler of the card's previous egg. A blank card and one that offers the unlock
    // button keep it cleared, so a tap beside the button does nothing.
    SetOnClick({});
    if (!eggInfo)
        return;

    const EggInfo& egg = *eggInfo;
    SetName("Egg" + NameOf(egg.Config().SpriteID));
    ShowEgg(egg, isLock && !offersUnlock);
    // The handlers run long after this call, so they capture copies of the id, the egg or the
    // index instead of a reference to the argument.
    if (offersUnlock)
        summonButton->SetOnClick([id = egg.State.id] { ServiceLocator::Get<InventoryService>().UnlockEgg(id); });
    else if (isLock)
        SetOnClick([egg] { SignalBus::Get<InventoryLockEggHolderClickedSignal>().Invoke({egg}); });
    else
        SetOnClick([=] { SignalBus::Get<InventoryEggHolderClickedSignal>().Invoke({viewIndex, isTopHolder}); });
}

// A locked egg stands in the dark, which also spares loading its scenery.
void InventoryEggHolderWidget::ShowEgg(const EggInfo& egg, bool isLock)
{
    const EggConfig& config = egg.Config();
    const Color rarityColor = ColorOf(config.Rarity);
    eggImage->SetSprite(egg.EggSprite());
    eggImage->SetGrey(isLock);
    eggImage->SetColor(isLock ? LockedEggColor : White);
    // The level strip is hidden until the egg is unlocked, so the picture moves 12 units down into
    // the free space. This follows the egg's state and not `isLock`, since an egg that is ready to
    // unlock is lit but has no level strip yet.
    eggImage->SetPosition({0, egg.State.isUnlocked ? 0.0f : 12.0f});
    eggBackgroundImage->SetSprite(isLock ? Sprite() : BackgroundOf(config));
    // A locked egg's frame goes 55% of the way to the dusk colour, which still leaves its rarity
    // recognisable.
    rarityFrame->SetColor(isLock ? Lerp(rarityColor, kit::Dusk, 0.55f) : rarityColor);
    typeIcon->SetSprite(EmblemOf(config.Type));

    levelFrameImage->SetActive(egg.State.isUnlocked);
    levelFrameImage->SetColor(Clone(rarityColor, LevelFrameAlpha));
    eggLevelText->SetText(fmt::format("Level {}", egg.State.level));
    // The number sits inside the star, so at 0 stars both disappear.
    starIcon->SetActive(egg.State.stars > 0);
    starsText->SetText(std::to_string(egg.State.stars));
    ShowShards(egg, *eggShardStatusSlider, *eggShards, "Max Rank");
}

} // namespace Eggs

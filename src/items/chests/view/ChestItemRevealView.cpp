/*
 * Shows one reward as a card that turns over by itself. Build lays out a back and a face on the
 * same frame, with both the card and its name hidden. Initialize fills in the face while nothing
 * can be seen yet and starts Flip, which runs on after Initialize has returned.
 */
#include "items/chests/view/ChestItemRevealView.h"

#include "framework/utils/KGFormatUtils.h"
#include "ui/kit/Kit.h"

#include <cmath>
#include <numbers>

namespace Chests {
namespace {

constexpr float CardSize = 168;
constexpr double SecondsBeforeFlip = 0.3;

} // namespace

void ChestItemRevealView::Build()
{
    // The fixed size keeps the card's place in the list while its parts are still hidden.
    SetWidth(Width);
    SetHeight(Height);
    EditFlow() = {.kind = Flow::Kind::Column, .spacing = {0, 22}, .alignment = Anchor::Top};

    auto face = kit::Stack(kit::Icon(CardSize * 0.76f).Bind(itemImage),
        kit::Icon("ui/shard", 60).At(Anchor::TopLeft, {-12, -14}).Bind(shardMark),
        kit::Chip("", kit::Violet).At(Anchor::Bottom, {0, 16}).Bind(amountText));
    Add(kit::Stack(kit::Rays(CardSize * 2).Hidden().Bind(effectsContainer),
        kit::Stack(Make<kit::Tile>(CardSize).Bind(itemFrame),
            kit::Title("?").FontSize(110).At(Anchor::Center).Bind(cardBack), face.Cover().Hidden().Bind(cardFace))
            .Hidden()
            .Bind(revealContainer))
            .Size(CardSize));
    Add(Make<Text>("", kit::Bold(32, White)).Wrap().Hidden().Bind(itemText));
}

void ChestItemRevealView::Initialize(const Items::ItemState& reward)
{
    itemFrame->SetFrame(NameOf(reward.Rarity));
    itemText->SetText(reward.ItemName());
    itemImage->SetSprite(reward.ItemSprite());
    amountText->SetText(KGFormatUtils::FormatCurrency(reward.amount, 1));
    shardMark->SetActive(reward.Type == Items::ItemType::EggCard);
    // Rarities compare in the order they are listed, so the rays appear from Legendary on and not
    // for Epic.
    Flip(reward.Rarity > Items::Rarity::Epic).Forget();
}

Task<> ChestItemRevealView::Flip(bool isSpecial)
{
    co_await Delay(SecondsBeforeFlip);
    revealContainer->SetActive(true);
    // At 90 degrees the card has no width, which is the one moment when back and face can be
    // swapped unseen.
    co_await Turn(0, 90);

    cardBack->SetActive(false);
    cardFace->SetActive(true);
    itemText->SetActive(true);
    effectsContainer->SetActive(isSpecial);
    co_await Turn(90, 180);
}

// A card that turns about its vertical axis is seen narrower by the cosine.
Tween ChestItemRevealView::Turn(float fromDegrees, float toDegrees)
{
    const auto narrow = [this](double degrees) {
        revealContainer->SetScale({float(std::abs(std::cos(degrees * std::numbers::pi / 180))), 1});
    };
    return Tweens::Value(*this, fromDegrees, toDegrees, rotationDuration / 2, narrow).SetEase(Ease::Linear);
}

} // namespace Chests

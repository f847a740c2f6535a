/*
 * Shows one ware of the store and asks to buy the number of units typed in. Initialize fills the
 * card that Build laid out and ties the button to Purchase, which parses the field and raises the
 * signal with the ware's id and the count. Price and stock are not checked here. The owned count
 * is the one handed to Initialize, so it changes only when Initialize runs again.
 */
#include "events/pirate/view/PirateStoreTile.h"

#include "events/pirate/PirateSignals.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

#include <charconv>

namespace Pirate::Widgets {
namespace {

constexpr float StorePictureSize = 150;

// 0 for anything but a whole number that fits.
std::int64_t ParseQuantity(std::string_view text)
{
    std::int64_t quantity = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), quantity);
    // from_chars stops at the first character it cannot use, so the end must be reached as well:
    // "12" gives 12, but "12a" gives 0. A number too large for 64 bits sets the error and gives 0
    // too.
    return error == std::errc() && end == text.data() + text.size() ? quantity : 0;
}

} // namespace

void PirateStoreTile::Build()
{
    SetWidth(Extent::Fill());
    auto picture = Make<Box>(kit::Glossy(kit::Palettes::Danger, kit::Radius::Field))
                       .Size(StorePictureSize)
                       .With(kit::Icon(StorePictureSize - 24).At(Anchor::Center).Bind(image));
    auto figures = kit::Column(kit::InkHeading().FontSize(40).Bind(nameText),
        kit::Body().Rich().Wrap().Align(Anchor::Left).Bind(effectText), kit::Note().Bind(quantityText),
        kit::InkAmount(34).Bind(priceView))
                       .Align(Anchor::Left)
                       .Spacing(6)
                       .FillWidth();
    auto field = kit::Field("1").Width(200).Bind(inputField);
    auto buy = kit::BuyButton("Buy").Width(200).Bind(purchaseButton);
    Add(kit::Panel(picture, figures, kit::Column(field, buy).Spacing(16)).AsRow(24).Padding(20));
}

void PirateStoreTile::Initialize(const PirateStoreItemConfigData& data, std::int64_t quantity)
{
    _data = data;
    SetName(fmt::format("StoreItem_{}", data.Id));
    image->SetSprite(SpritesService::GetSprite(data.SpriteId));
    nameText->SetText(data.Name);
    std::string effects;
    for (const Effects::EffectData& effect : data.Effects)
        effects += effect.GetDescription() + "\n";
    // Each effect adds a line break after itself; the last one is dropped so the text does not end
    // in a blank line.
    if (effects.ends_with('\n'))
        effects.pop_back();
    effectText->SetText(effects);
    quantityText->SetText(fmt::format("Current: {}", quantity));
    // Filling the tile again discards whatever count was typed.
    inputField->SetText("1");
    priceView->SetTextWithCurrency(GameSprite::PirateFlag, "Unit Price: ", "", double(data.FlagRequire), false, 0);
    purchaseButton->SetOnClick([this] { Purchase(); });
}

void PirateStoreTile::Purchase()
{
    SignalBus::Get<PirateStoreItemPurchasedClicked>().Invoke({_data.Id, ParseQuantity(inputField->GetText())});
}

} // namespace Pirate::Widgets

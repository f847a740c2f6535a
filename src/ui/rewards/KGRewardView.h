#pragma once

#include "engine/widgets/Sprite.h"
#include "items/ItemState.h"
#include "ui/View.h"

namespace KGInfrastructure {

// One amount with its icon: every reward, price and row of contents. A chest can be tapped to see what it holds.
// Declare one with the kit's words at the end of this file:
//
//     kit::BuyButton("Upgrade").With(kit::Price().Bind(priceView))
//     priceView->SetCurrency(ItemType::Gold, price, 1);
//
// Amounts are shown without their sign. Every setter may be called again at any time.
class KGRewardView : public Node {
public:
    // A picture, a GameSprite, or an item type for the picture that its settings give it.
    struct Icon {
        Icon(Sprite sprite) : sprite(sprite) {}
        Icon(GameSprite id);
        Icon(Items::ItemType type);

        Sprite sprite;
    };

    // In a row, or in a rarity frame with the text on its lower edge.
    KGRewardView(Element<Text> amount, float iconSize);
    explicit KGRewardView(float tileSize);

    // With `suffixIsCurrency` the icon follows the text.
    void SetTextWithCurrency(Icon icon, std::string_view prefix, std::string_view suffix, double value,
        bool suffixIsCurrency, int maxDecimalPlaces);
    void SetCurrency(Icon icon, double value, int maxDigitsAfterDecimal);

    // The value is formatted as it is given, with two decimals.
    void SetCurrencyWithSign(Icon icon, double value, int maxDigitsAfterDecimal);

    // No item hides the view. A single chest shows no amount.
    void SetCurrency(const std::optional<Items::ItemState>& item, int maxDigitsAfterDecimal);
    void SetCurrentWithCustomText(const std::optional<Items::ItemState>& item, std::string_view customText);
    // What a purchase takes, in whole units ("1500", never "1.5A"), whatever the sign it is kept with: the one form of
    // a price on a tile and in its confirmation.
    void SetPrice(const Items::ItemState& price);

    void SetCustomText(std::string_view customText);
    void SetTextColor(Color color);
    Text& AmountText() const { return *text; }

    // Lets a tap on a chest open its panel. The item setters do this themselves.
    void EnableTooltip(const Items::ItemState& item);

    // For a view on a button, which must get the taps on chests too.
    void RemoveTooltip();

private:
    void AddTooltipButton();
    void SetTooltipClickable(bool clickable);

    BOUND(kit::Tile, tile);
    BOUND(Button, tooltipButton);
    BOUND(Image, prefixImage);
    BOUND(Text, text);
    BOUND(Image, suffixImage);
};

} // namespace KGInfrastructure

namespace kit {

// An icon and its amount in a row, by the size of the lettering. A Price is outlined, for buttons and pictures, and
// takes no taps. InkAmount is for cream, and LightAmount for dusk and night.
Element<KGRewardView> Price(float fontSize = 44);
Element<KGRewardView> InkAmount(float fontSize = 44);
Element<KGRewardView> LightAmount(float fontSize = 40);

// An item in the frame of its rarity. The amount hangs 16 below the tile.
Element<KGRewardView> RewardTile(float size = 184);

} // namespace kit

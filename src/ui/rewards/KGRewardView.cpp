/*
 * Shows an item or a currency as an icon with an amount, either in a row with an icon place on
 * each side of the text or as a tile with a chip. The setters build on each other:
 * SetTextWithCurrency resets the icon, frame, text and tooltip, SetCurrency for an item adds the
 * rarity frame and a chest's tooltip, and the custom texts are written over the amount last. A row
 * has no tile and a tile has no suffix image, so the shared code allows for either being absent.
 */
#include "ui/rewards/KGRewardView.h"

#include "framework/utils/KGFormatUtils.h"
#include "items/ItemsService.h"
#include "items/chests/ChestsService.h"
#include "ui/helpers/KGSceneObjectExtensions.h"
#include "ui/kit/Kit.h"
#include "ui/notifications/NotificationSignals.h"
#include "ui/sprites/SpritesService.h"

#include <cmath>

namespace KGInfrastructure {
namespace {

using Items::ItemState;
using Items::ItemType;

bool IsChest(const ItemState& item)
{
    return item.Type == ItemType::Chest || item.Type == ItemType::RandomChest || item.Type == ItemType::LevelChest;
}

Chests::ChestsService& ChestsService()
{
    return ServiceLocator::Get<Chests::ChestsService>();
}

// Makes the tap action for a chest. It outlives the item, so it holds copies of the name and id.
// Level and random chests are looked up again at each tap, though the level is the one read here.
// For a plain chest the contents are worked out here, once, and each tap shows the same ones.
std::function<void()> TooltipAction(const ItemState& chest)
{
    const std::string name = chest.ItemName();
    const std::string id = chest.MetadataId();
    if (chest.Type == ItemType::LevelChest)
        return [name, id, level = ChestsService().GetChestLevel(id)] {
            SignalBus::Get<ShowLevelChestTooltipSignal>().Invoke({name, ChestsService().GetLevelChest(id), level});
        };
    if (chest.Type == ItemType::RandomChest)
        return [name, id] {
            SignalBus::Get<ShowRandomChestTooltipSignal>().Invoke({name, ChestsService().GetRandomChest(id)});
        };
    return [contents = ShowRewardsTooltipPayload{name, chest.SpriteId(), ChestsService().OpenChest(chest)}] {
        SignalBus::Get<ShowRewardsTooltipSignal>().Invoke(contents);
    };
}

} // namespace

KGRewardView::Icon::Icon(GameSprite id) : sprite(SpritesService::GetSprite(id)) {}

KGRewardView::Icon::Icon(ItemType type)
    : Icon(ServiceLocator::Get<Items::ItemsService>().Configuration.ItemsConfigByType.At(type).SpriteId)
{
}

KGRewardView::KGRewardView(Element<Text> amount, float iconSize)
{
    EditFlow() = {.kind = Flow::Kind::Row, .spacing = {8, 0}};
    Add(kit::Icon(iconSize).Bind(prefixImage));
    Add(amount.Bind(text));
    Add(kit::Icon(iconSize).Hidden().Bind(suffixImage));
    AddTooltipButton();
}

KGRewardView::KGRewardView(float tileSize)
{
    Add(Make<kit::Tile>(tileSize).Bind(tile).With(kit::Icon(tileSize * 0.76f).Bind(prefixImage),
        kit::Chip("", kit::Night).At(Anchor::Bottom, {0, 16}).Hidden().Bind(text)));
    // This comes after the tile is bound, because AddTooltipButton gives the info badge only to a
    // view with a tile.
    AddTooltipButton();
}

void KGRewardView::AddTooltipButton()
{
    Add(kit::Tappable().Cover().Bind(tooltipButton));
    if (tile)
        tooltipButton->Add(Make<Box>(kit::Framed(kit::Palettes::Secondary.face, kit::Radius::Round))
                .Size(56)
                .At(Anchor::TopLeft, {-8, -8})
                .With(kit::Icon("ui/info", 36)));
    SetTooltipClickable(false);
}

// Hidden rather than disabled, since a disabled button would keep taps from whatever holds this view.
void KGRewardView::SetTooltipClickable(bool clickable)
{
    TrySetActive(tooltipButton, clickable);
}

// With the button gone, EnableTooltip returns early, so a chest set later gets no tap action
// either.
void KGRewardView::RemoveTooltip()
{
    if (tooltipButton)
        tooltipButton->Destroy();
}

void KGRewardView::SetTextWithCurrency(Icon icon, std::string_view prefix, std::string_view suffix, double value,
    bool suffixIsCurrency, int maxDecimalPlaces)
{
    // A view can be filled again, and the tooltip of an earlier chest must not stay on for what
    // comes next. The frame is reset below for the same reason.
    SetTooltipClickable(false);
    // Where there is no suffix image, the icon stays in front whatever was asked for, so that one
    // is still shown.
    const bool iconFollows = suffixIsCurrency && suffixImage;
    prefixImage->SetActive(!iconFollows);
    TrySetActive(suffixImage, iconFollows);
    TrySetSprite(prefixImage, icon.sprite);
    TrySetSprite(suffixImage, icon.sprite);
    if (tile)
        tile->SetFrame(NameOf(Items::Rarity::None));

    text->SetActive(true);
    // Only the magnitude is written: -250 and 250 read alike unless the prefix tells them apart.
    text->SetText(
        fmt::format("{}{}{}", prefix, KGFormatUtils::FormatCurrency(std::abs(value), maxDecimalPlaces), suffix));
}

void KGRewardView::SetCurrency(Icon icon, double value, int maxDigitsAfterDecimal)
{
    SetTextWithCurrency(icon, "", "", value, false, maxDigitsAfterDecimal);
}

void KGRewardView::SetCurrencyWithSign(Icon icon, double value, int maxDigitsAfterDecimal)
{
    SetCurrency(icon, value, maxDigitsAfterDecimal);
    SetCustomText(KGFormatUtils::FormatCurrency(value, 2));
}

void KGRewardView::SetCurrency(const std::optional<ItemState>& item, int maxDigitsAfterDecimal)
{
    // No item hides the whole view, and a later call with an item brings it back.
    SetActive(item.has_value());
    if (!item)
        return;
    SetCurrency(item->SpriteId(), item->amount, maxDigitsAfterDecimal);
    if (tile)
        tile->SetFrame(NameOf(item->Rarity));
    // This has to follow SetCurrency, which turns the tooltip off.
    EnableTooltip(*item);
    // One chest goes without a number, while three chests, or a single unit of anything else, show
    // theirs.
    text->SetActive(!IsChest(*item) || item->amount > 1);
}

void KGRewardView::SetCurrentWithCustomText(const std::optional<ItemState>& item, std::string_view customText)
{
    SetCurrency(item, 1);
    // SetCurrency hides the text for a single chest, but a custom text, such as the odds in a
    // tooltip, has to show there too.
    text->SetActive(true);
    SetCustomText(customText);
}

// A price held as 300 and one held as -300 are written alike, since both reach the format as -300.
void KGRewardView::SetPrice(const ItemState& price)
{
    // A spent amount is negative, and the shared format shows a negative amount as its whole magnitude.
    SetCurrentWithCustomText(price, KGFormatUtils::FormatCurrency(-std::abs(price.amount)));
}

void KGRewardView::SetCustomText(std::string_view customText)
{
    text->SetText(customText);
}

void KGRewardView::SetTextColor(Color color)
{
    text->SetColor(color);
}

void KGRewardView::EnableTooltip(const ItemState& item)
{
    // Items other than chests leave the button as it is, so the caller must have turned it off
    // before.
    if (!tooltipButton || !IsChest(item))
        return;
    tooltipButton->SetOnClick(TooltipAction(item));
    SetTooltipClickable(true);
}

} // namespace KGInfrastructure

namespace kit {
namespace {

Element<KGRewardView> Amount(const TextStyle& style)
{
    // The icon follows the font: a size of 40 gives an icon of 52.
    return Make<KGRewardView>(Make<Text>("", style), style.size * 1.3f);
}

} // namespace

Element<KGRewardView> Price(float fontSize)
{
    auto price = Amount(Outlined(fontSize));
    // A price that is itself a chest would otherwise take the taps meant for whatever holds it.
    price->RemoveTooltip();
    return price;
}

Element<KGRewardView> InkAmount(float fontSize)
{
    return Amount(Bold(fontSize, Violet));
}

Element<KGRewardView> LightAmount(float fontSize)
{
    return Amount(Bold(fontSize, White));
}

Element<KGRewardView> RewardTile(float size)
{
    return Make<KGRewardView>(size);
}

} // namespace kit

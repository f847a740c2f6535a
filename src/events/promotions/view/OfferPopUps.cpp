/*
 * Builds and fills the offer pop-ups: a grid of reward tiles for an ordinary package, and an
 * avatar with three reward widgets for a privilege. Build makes the controls and Initialize fills
 * them from the offer, so Build must have run before. Both pop-ups pass the whole offer to a
 * PromotionPurchaseButton, whose press sends it out in PromotionPurchasedSignal. Nothing is
 * granted here.
 */
#include "events/promotions/view/OfferPopUps.h"

#include "base/Ascii.h"
#include "events/promotions/PromotionsService.h"
#include "events/promotions/PromotionsSignals.h"
#include "framework/utils/KGFormatUtils.h"
#include "items/ItemsConfiguration.h"
#include "items/ItemsService.h"
#include "player/record/KGPlayer.h"
#include "player/record/ProfileNamespace.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardWidget.h"
#include "ui/sprites/SpritesService.h"

namespace Promotions {
namespace {

// Offers are gifts: nothing is charged.
constexpr std::string_view FreePrice = "Free";

constexpr float RewardTileSize = 176;

// A worth of 5 gives "5x value". A worth of 1 or less gives an empty string, which makes the
// purchase button hide its upper label.
std::string WorthOf(const KGPopUpData& popUp)
{
    return popUp.Worth > 1 ? fmt::format("{}x value", popUp.Worth) : std::string();
}

// May be null for a type without a configuration, so callers check the result and bring their own
// fallback.
const Items::ItemConfig* ConfigOf(Items::ItemType type)
{
    return ServiceLocator::Get<Items::ItemsService>().GetItemConfig(type);
}

std::string EntityDescription(Items::ItemType type)
{
    const Items::EntityInfo* entity = ServiceLocator::Get<Items::ItemsService>().Configuration.EntityOf(type);
    return entity ? entity->Description : std::string();
}

// The designers write the flag as a boolean or as its text.
bool ReadsAsTrue(const Json& flag)
{
    // Text counts in any casing, so "TRUE" passes. Every other kind of value, such as the number
    // 1, reads as false.
    if (flag.IsString())
        return Base::Ascii::EqualsIgnoringCase(flag.AsString(), "true");
    return flag.IsBool() && flag.AsBool();
}

} // namespace

void PromotionPurchaseButton::Build()
{
    auto old = Make<kit::BoxedText>("", kit::Outlined(32), kit::Framed(kit::Alert, kit::Radius::Round));
    Add(kit::Column(old.Padding(20, 4).Bind(oldPriceText),
        kit::BuyButton().Size(420, 140).OnClick([this] { Purchase(); }).Bind(purchaseButton))
            .Spacing(12));
    // The buy button is made without a label, and this text goes on it so that Initialize can set
    // the price later.
    purchaseButton->Add(kit::Title().FontSize(56).Bind(priceText));
}

void PromotionPurchaseButton::Initialize(std::string price, std::string oldPrice, const OfferData& offerData)
{
    // Kept for Purchase, which takes no argument, so Initialize has to run before the button can
    // send the right offer.
    _offerData = offerData;
    oldPriceText->SetText(oldPrice);
    // Hidden when empty, or its frame and padding would still show as a blank box.
    oldPriceText->SetActive(!oldPrice.empty());
    priceText->SetText(price);
}

void PromotionPurchaseButton::Purchase()
{
    SignalBus::Get<PromotionPurchasedSignal>().Invoke(_offerData);
}

void PromotionRewardTileView::Build()
{
    Add(kit::Column(Make<kit::Tile>(150).Bind(rewardImage), kit::Number().FontSize(40).Bind(rewardAmountText),
        kit::Note().FontSize(30).Bind(rewardNameText))
            .Spacing(4)
            .Width(220));
}

void PromotionRewardTileView::Initialize(const Items::ItemState& reward, const std::string& textColor,
    bool showRewardName)
{
    // Tiles are created hidden and switched off before each refill, so a tile that gets a reward
    // has to turn itself on.
    SetActive(true);
    rewardImage->SetFrame(NameOf(reward.Rarity));
    rewardImage->SetPicture(reward.ItemSprite());
    rewardAmountText->SetText(KGFormatUtils::FormatCurrency(reward.amount, 2));
    rewardAmountText->SetColor(SpritesService::GetColor(textColor));
    const Items::ItemConfig* config = ConfigOf(reward.Type);
    rewardNameText->SetText(config ? config->Description : std::string());
    // The name is set in either case and only its visibility follows the flag, so a reused tile
    // never keeps the name of an earlier reward.
    rewardNameText->SetActive(showRewardName);
}

void PromotionPopUpView::Build()
{
    auto picture = kit::Stack(kit::Rays(520), kit::Icon(280).Bind(dynamicIcon)).Size(320);
    Add(kit::Dialog(kit::Ribbon().Bind(title), kit::CloseButton().Bind(closeButton), picture,
        kit::Grid(3).Bind(rewardsContainer), Make<PromotionPurchaseButton>().Bind(purchaseButton)));
    // The tiles are made once and reused. An offer with four rewards shows four and leaves two
    // hidden; one with eight shows the first six.
    for (int tile = 0; tile < RewardTiles; ++tile)
        _rewards.emplace_back(rewardsContainer->Add(Make<PromotionRewardTileView>().Hidden()));
}

void PromotionPopUpView::Initialize(const OfferPackagePopUpArgs& args)
{
    const OfferData& offer = args.OfferData;
    title->SetText(offer.PopUpData.Title);
    dynamicIcon->SetSprite(SpritesService::GetSprite(offer.PopUpData.DynamicIconId));
    dynamicIcon->SetScale({offer.PopUpData.IconScaleX, offer.PopUpData.IconScaleY});
    purchaseButton->Initialize(std::string(FreePrice), WorthOf(offer.PopUpData), offer);

    // All go dark first, so that a shorter offer does not leave tiles of a longer one standing.
    for (const auto& tile : _rewards)
        tile->SetActive(false);
    bool showName = false;
    for (std::size_t i = 0; i < offer.Rewards.size() && i < _rewards.size(); ++i) {
        const Items::ItemState& reward = offer.Rewards[i];
        if (reward.Metadata.IsObject())
            if (const Json* flag = reward.Metadata.AsObject().Find("showName"))
                showName = ReadsAsTrue(*flag);
        // A type without a configuration still gets its tile, with the amount in #FFFFFF and an
        // empty name.
        const Items::ItemConfig* config = ConfigOf(reward.Type);
        _rewards[i]->Initialize(reward, config ? config->ColorId : std::string("#FFFFFF"), showName);
    }
}

void PrivilegeOfferPopUp::Build()
{
    auto avatar = kit::Stack(kit::Rays(360),
        Make<Box>(kit::Glossy(kit::Palettes::Primary, kit::Radius::Panel))
            .Size(220)
            .With(kit::Icon(184).Bind(avatarImage)))
                      .Size(260);
    auto rewards = kit::Row(Make<RewardWidget>(RewardTileSize).Bind(firstReward),
        Make<RewardWidget>(RewardTileSize).Bind(secondReward), Make<RewardWidget>(RewardTileSize).Bind(thirdReward))
                       .Spacing(32)
                       .Margin({0, 0, 0, 24});
    Add(kit::Dialog(_ribbon, kit::CloseButton().Bind(closeButton), avatar, kit::Body().FillWidth().Bind(privilegeText),
        rewards, Make<PromotionPurchaseButton>().Bind(purchaseButton)));
}

void PrivilegeOfferPopUp::Initialize(const OfferData& offer)
{
    // Without a player the avatar is left as it is, and the rest of the pop-up is still filled.
    if (const KGPlayer* player = ServiceLocator::Get<PromotionsService>().Player())
        avatarImage->SetSprite(SpritesService::GetSprite(player->GetNamespace<ProfileNamespace>().AvatarId()));
    privilegeText->SetText(EntityDescription(_privilege));
    const std::array<Ref<RewardWidget>, 3> tiles{firstReward, secondReward, thirdReward};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // With two rewards the third widget is hidden. A fourth reward gets no widget, but it
        // stays in the offer that the button sends.
        tiles[i]->SetActive(i < offer.Rewards.size());
        if (i < offer.Rewards.size())
            tiles[i]->Initialize({.Item = offer.Rewards[i].Clone()});
    }
    purchaseButton->Initialize(std::string(FreePrice), WorthOf(offer.PopUpData), offer);
}

} // namespace Promotions

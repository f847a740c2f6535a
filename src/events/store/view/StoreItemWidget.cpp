/*
 * Draws one store item and takes the player through buying it. Initialize fills the nodes that
 * Build bound, then leaves the tile in one of two states: covered as bought, or open with a click
 * handler. A priced item that is not a gift asks through a pop-up first, and the other open items
 * go straight to TryPurchaseItem. A successful purchase may cover the tile again, and the expiry
 * signal for the item's id reopens it.
 */
#include "events/store/view/StoreItemWidget.h"

#include "events/promotions/PromotionsNamespace.h"
#include "events/store/StoreService.h"
#include "events/store/StoreSignals.h"
#include "events/store/view/PurchaseConfirmPopUp.h"
#include "player/record/KGPlayer.h"
#include "ui/kit/Kit.h"
#include "ui/notifications/NotificationService.h"
#include "ui/popups/PopUpService.h"
#include "ui/rewards/AffordableLook.h"
#include "ui/rewards/KGRewardView.h"

#include <algorithm>
#include <cmath>

namespace Store {
namespace {

constexpr float PictureSize = 176;

// What an IAP item's button says in place of a price: the game takes no money.
constexpr std::string_view GiftLabel = "Free gift";

} // namespace

// Both layouts place the same bound nodes, so the rest of the class need not know which one was
// built. Only the wide one fills the width it is given and adds the note on the tiers.
void StoreItemWidget::Build()
{
    auto button = kit::BuyButton().Bind(purchaseButton).With(kit::Price(40).Bind(priceText));
    button->SetFontSize(40);
    auto picture = kit::RewardTile(PictureSize).Bind(image);
    auto name = kit::InkHeading().FontSize(36).Bind(nameText);
    auto cover = Make<Box>(kit::Flat(kit::Ink.WithAlpha(0.5f), kit::Radius::Tile))
                     .Fill()
                     .BlockInput()
                     .With(kit::Icon("ui/check", 120).At(Anchor::Center, {0, -40}))
                     .Hidden()
                     .Bind(blockBackground);
    auto best = kit::Chip("BEST", kit::Alert).At(Anchor::TopRight, {-12, -18}).Hidden().Bind(bestBadge);

    auto card = kit::Surface(kit::Raised(kit::Palettes::Paper, kit::Radius::Tile)).FillWidth();
    if (_wide) {
        SetWidth(Extent::Fill());
        auto words = kit::Column(name.Align(Anchor::Left).FillWidth(), kit::Note("Doubles every tier's reward"),
            button.Width(330).Height(130))
                         .Align(Anchor::Left)
                         .FillWidth();
        card.AsRow(32).Padding({28, 24, 28, 24 + kit::Lip}).With(picture.Margin({0, 0, 0, 24}), words);
    } else {
        SetWidth(Width);
        card.AsColumn(12)
            .Padding({16, 20, 16, 20 + kit::Lip})
            .With(name, picture.Margin({0, 0, 0, 28}), button.FillWidth().Height(130));
    }
    Add(std::move(card));
    Add(std::move(cover));
    Add(std::move(best));
}

void StoreItemWidget::Initialize(const StoreItem& storeItem)
{
    auto& expired = SignalBus::Get<StoreItemExpiredSignal>();
    // A tile can be initialized again with another item. The old id is the key of the
    // subscription, so it must be dropped before _storeItem is overwritten.
    expired.Unsubscribe(_storeItem.id, this);
    _storeItem = storeItem;
    expired.Subscribe(_storeItem.id, this, &StoreItemWidget::OnItemDateExpired);
    SetName(storeItem.id);

    if (!storeItem.rewards.empty())
        image->SetCurrency(storeItem.rewards.front(), 1);
    nameText->SetText(storeItem.name);
    bestBadge->SetActive(storeItem.isGoodOffer);

    ShowPrice();

    // Only for offers and daily deals does a purchase record close the tile here. The early return
    // below leaves it covered and without a click handler.
    const bool hasBlockingRecord =
        storeItem.category == StoreItemCategory::Offers || storeItem.category == StoreItemCategory::DailyDeals;
    const auto& products = ServiceLocator::Get<StoreService>().Data().PurchasedProducts;
    if (hasBlockingRecord &&
        std::ranges::find(products, storeItem.id, &Promotions::PurchasedItemData::Id) != products.end()) {
        ShowBought();
        return;
    }
    blockBackground->SetActive(false);
    purchaseButton->SetInteractable(true);
    if (storeItem.type == StoreItemType::NP && !storeItem.IsFree())
        purchaseButton->SetOnClick([this] {
            auto& popUps = ServiceLocator::Get<PopUpService>();
            popUps.Open<PurchaseConfirmPopUp>(PurchaseConfirmPopUpArgs{_storeItem.price.front(),
                _storeItem.rewards.front(), [tile = Ref<StoreItemWidget>(*this)] {
                    if (tile)
                        tile->TryPurchaseItem();
                }});
        });
    else
        MakeBuyable();
}

// Chooses between words and a price on the button. Gifts and free items hide the price node, and
// the rest clear the label, which also removes a "Bought" left by ShowBought.
void StoreItemWidget::ShowPrice()
{
    if (_storeItem.type == StoreItemType::IAP || _storeItem.IsFree()) {
        purchaseButton->SetLabel(_storeItem.type == StoreItemType::IAP ? GiftLabel : "Free");
        priceText->SetActive(false);
    } else {
        // An item that reaches this branch needs at least one price, and only the first is shown.
        const Items::ItemState& price = _storeItem.price.front();
        purchaseButton->SetLabel({});
        priceText->SetActive(true);
        priceText->SetPrice(price);
        FollowAffordability(*purchaseButton, price);
    }
}

// Undoes each step of ShowBought: the cover goes, the button works, and the label, price and click
// handler return.
void StoreItemWidget::MakeBuyable()
{
    blockBackground->SetActive(false);
    purchaseButton->SetInteractable(true);
    ShowPrice();
    purchaseButton->SetOnClick([this] { TryPurchaseItem(); });
}

void StoreItemWidget::ShowBought()
{
    blockBackground->SetActive(true);
    purchaseButton->SetLabel("Bought");
    purchaseButton->SetInteractable(false);
    priceText->SetActive(false);
    purchaseButton->SetOnClick({});
}

// The purchase is over by the time it returns, so a second tap finds the item bought or its record in place.
void StoreItemWidget::TryPurchaseItem()
{
    // A refused purchase leaves the tile as it was and sends no signal or message.
    if (!_storeItem.Purchase())
        return;
    SignalBus::Get<ItemPurchasedSignal>().Invoke();
    ServiceLocator::Get<NotificationService>().NotifyMessage({"Successfully Purchased", ToastColor::Success});
    // Offers get the message alone. For other items the first reward is also announced from the
    // tile's picture.
    if (_storeItem.category != StoreItemCategory::Offers && !_storeItem.rewards.empty()) {
        const Items::ItemState& reward = _storeItem.rewards.front();
        ServiceLocator::Get<NotificationService>().NotifyReward(Ref<Node>(*image), reward.SpriteId(), reward.amount);
    }
    // An item whose record never expires by type stays open for the next purchase.
    if (_storeItem.purchaseExpireType != PurchaseExpireType::None)
        ShowBought();
}

void StoreItemWidget::OnItemDateExpired()
{
    MakeBuyable();
}

} // namespace Store

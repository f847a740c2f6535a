/*
 * Runs the trade of gold bags from the badge to the payment. Login registers the badge, which
 * opens the pop-up with the current bags and rates. The pop-up answers with ConvertClaimedSignal,
 * and OnConvertClaimed then grants the gold and takes the bags. Cast serves other callers that
 * need the worth of bags without a trade.
 */
#include "items/convert/ConvertMasterService.h"

#include "base/Numbers.h"
#include "items/ItemsService.h"
#include "items/convert/ConvertMasterSignals.h"
#include "items/convert/view/ConvertMasterPopUp.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/worlds/WorldsSignals.h"
#include "ui/badges/BadgeService.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeSignals.h"
#include "ui/popups/PopUpService.h"

#include <cmath>

namespace ConvertMaster {

using Items::ItemState;
using Items::ItemType;

void ConvertMasterService::Initialize()
{
    Subscribe<ConvertClaimedSignal>(&ConvertMasterService::OnConvertClaimed);
    Subscribe<PlayerLoggedInSignal>(&ConvertMasterService::OnPlayerLoggedIn);
}

void ConvertMasterService::OnPlayerLoggedIn()
{
    const KGBadgeData& badge = Configuration.BadgeData;
    _badgeService->RegisterBadge(
        _badge, badge, [this] { OpenConvertor(); }, [] { return false; }, ItemType::SegmentedGold);
    // The view is looked up after the registration, and the counter is attached only if there is
    // one.
    if (KGBadgeView* view = _badgeService->GetBadge(badge.EventId))
        view->AttachCounterPredicate([this] { return Bags(); });

    _featureUnlockService->Register({.Name = "Convert Master",
        .Description =
            "Convert your gold bag into usable gold - The further you progress, the better the conversion rate.",
        .State = KGGameState::Lobby,
        .Sprite = badge.IconId,
        .Condition = badge.Condition});
}

int ConvertMasterService::Bags() const
{
    return ToInt(_itemsService->GetTotalAvailable(ItemType::SegmentedGold));
}

void ConvertMasterService::OpenConvertor()
{
    // The pop-up gets the values of this moment, so bags earned while it is open are not part of
    // its offer.
    _popUpService->Open<ConvertMasterPopUp>(
        ConvertMasterPopUpArgs{Bags(), _itemsService->GetSegmented(ItemType::SegmentedGold),
            Configuration.SilentMultiplier, Configuration.EventMultiplier});
}

double ConvertMasterService::Cast(double bags, ItemType type) const
{
    // Rounds down after multiplying: at a multiplier of 1.5 and 25 gold a bag, 3 bags give 112.5
    // and so 112.
    return std::floor(Configuration.SilentMultiplier.ToDouble() * bags * _itemsService->GetSegmented(type));
}

void ConvertMasterService::OnConvertClaimed(const ConvertClaimedPayload& claim)
{
    // A second pop-up that was queued behind the first still offers the bags that the first one spent.
    const ItemState price = ItemState::CreateItem(ItemType::SegmentedGold, -double(claim.Bags));
    // The check comes before anything is granted, so that a claim that cannot be paid changes
    // nothing.
    if (!price.ItCanBeUse())
        return;

    // The amount is the one the pop-up worked out and showed, and is not calculated again at
    // today's rate.
    const ItemState gold = ItemState::CreateItem(ItemType::Gold, claim.Gold);
    SignalBus::Get<TriggerHomeRewardsSignal>().Invoke({gold});
    gold.Use();
    price.Use();

    // Both items have been used by now, so the state that is sent holds the gold as well as the
    // payment.
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("convert_master_claimed");
    _analyticsService->Send(AnalyticEvent::ConvertMasterUsed,
        {{"bags_amount", claim.Bags}, {"reward_amount", fmt::format("{:.0f}", std::round(claim.Gold))}});
}

} // namespace ConvertMaster

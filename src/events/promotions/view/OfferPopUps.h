#pragma once

#include "events/promotions/PromotionsConfiguration.h"
#include "ui/popups/IPopUp.h"

namespace kit {
class Tile;
class FaceButton;
} // namespace kit

namespace KGInfrastructure {
class RewardWidget;
}

namespace Promotions {

struct OfferPackagePopUpArgs {
    OfferData OfferData;
    RECORD(OfferPackagePopUpArgs, FIELD(OfferData));
};

struct PremiumPurchasePopUpArgs {
    OfferData OfferData;
    RECORD(PremiumPurchasePopUpArgs, FIELD(OfferData));
};

struct SeasonPassPurchasePopUpArgs {
    OfferData OfferData;
    RECORD(SeasonPassPurchasePopUpArgs, FIELD(OfferData));
};

// The button that takes an offer. Offers cost nothing, so it says so, with what the package is worth beside it.
class PromotionPurchaseButton : public Node {
public:
    void Initialize(std::string price, std::string oldPrice, const OfferData& offerData);
    void Purchase();

protected:
    void Build() override;

private:
    OfferData _offerData;
    BOUND(kit::FaceButton, purchaseButton);
    BOUND(Text, priceText);
    BOUND(Text, oldPriceText);
};

// One shown reward of a package: its picture, its amount in the colour of its type, and maybe its name.
class PromotionRewardTileView : public Node {
public:
    void Initialize(const Items::ItemState& reward, const std::string& textColor, bool showRewardName);

protected:
    void Build() override;

private:
    BOUND(kit::Tile, rewardImage);
    BOUND(Text, rewardAmountText);
    BOUND(Text, rewardNameText);
};

// An ordinary offer: a title, a big picture, up to six rewards and the button.
class PromotionPopUpView : public IPopUp {
public:
    static constexpr int RewardTiles = 6;

    void Initialize(const OfferPackagePopUpArgs& args);

protected:
    void Build() override;

private:
    std::vector<Ref<PromotionRewardTileView>> _rewards;
    BOUND(Text, title);
    BOUND(Image, dynamicIcon);
    BOUND(Node, rewardsContainer);
    BOUND(PromotionPurchaseButton, purchaseButton);
};

// The offers of a privilege: the player's avatar, what the privilege gives, and the first three rewards.
class PrivilegeOfferPopUp : public IPopUp {
public:
    void Initialize(const OfferData& offer);

protected:
    PrivilegeOfferPopUp(std::string ribbon, Items::ItemType privilege)
        : _ribbon(std::move(ribbon)), _privilege(privilege)
    {
    }

    void Build() override;

private:
    std::string _ribbon;
    Items::ItemType _privilege;
    BOUND(Image, avatarImage);
    BOUND(Text, privilegeText);
    BOUND(RewardWidget, firstReward);
    BOUND(RewardWidget, secondReward);
    BOUND(RewardWidget, thirdReward);
    BOUND(PromotionPurchaseButton, purchaseButton);
};

class PremiumPurchasePopUp : public PrivilegeOfferPopUp {
public:
    PremiumPurchasePopUp() : PrivilegeOfferPopUp("Premium", Items::ItemType::PremiumMembership) {}
    void Initialize(const PremiumPurchasePopUpArgs& args) { PrivilegeOfferPopUp::Initialize(args.OfferData); }
};

class SeasonPassPurchasePopUp : public PrivilegeOfferPopUp {
public:
    SeasonPassPurchasePopUp() : PrivilegeOfferPopUp("Gold Pass", Items::ItemType::SeasonPassPremium) {}
    void Initialize(const SeasonPassPurchasePopUpArgs& args) { PrivilegeOfferPopUp::Initialize(args.OfferData); }
};

} // namespace Promotions

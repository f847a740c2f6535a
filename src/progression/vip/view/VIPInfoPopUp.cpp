/*
 * Shows the player's VIP progress and lets them page through the levels and claim gifts. Build
 * puts the parts together, Initialize wires the arrows and opens the first page, and ShopVIPInfo
 * then fills the page for one level. The level shown is kept in _shownLevel, which paging, the
 * claim button and the claimed mark all go by; it is separate from the level the player has
 * reached.
 */
#include "progression/vip/view/VIPInfoPopUp.h"

#include "items/view/SquareItemRewardWidget.h"
#include "progression/vip/VipService.h"
#include "ui/kit/Kit.h"

#include <algorithm>

namespace VIP {
namespace {

constexpr float GiftSize = 156;

VipService& Service()
{
    return ServiceLocator::Get<VipService>();
}

Element<Node> VIPPrivilegeTile(std::string benefit)
{
    return kit::Hollow(kit::Icon("ui/star", 44), kit::Body(std::move(benefit)).Rich().Align(Anchor::Left).FillWidth())
        .AsRow(16)
        .Padding(20, 12)
        .Named("VIPPrivilegeTile");
}

// Holds its place while its button is hidden, so that the title stays in the middle.
Element<Node> PageButton(std::string_view icon, Bound<Button>& button)
{
    return kit::Stack(kit::IconButton(icon, kit::Palettes::Secondary, 108).Bind(button)).Size(108);
}

} // namespace

void VIPInfoPopUp::Build()
{
    auto claim = kit::BuyButton("Claim").Width(250).OnClick([this] { Claim(); }).Bind(claimButton);
    // A child of the claim button, so it moves with it; ShowClaimState switches it on and off.
    claim->Add(kit::Icon("ui/check", 88).At(Anchor::TopRight, {24, -36}).Bind(claimedMark));
    // The fixed height, 156 + 20 = 176, keeps the row's place when a level has no gifts.
    auto gifts = kit::Row().Spacing(20).Align(Anchor::Left).FillWidth().Height(GiftSize + 20).Bind(giftContainer);
    auto privileges = kit::ScrollList(kit::Column().Spacing(10).FillWidth().Bind(privilegesContainer));

    Add(kit::Dialog("VIP", kit::CloseButton().Bind(closeButton), Standing(), Pager(),
        kit::Hollow(gifts, claim).AsRow(16), kit::Divider(kit::InkHeading("Privileges")),
        privileges.Height(480).Bind(privilegesList))
            .Spacing(24));
}

Element<Node> VIPInfoPopUp::Standing()
{
    auto level = Make<kit::BoxedText>("", kit::Outlined(44), kit::Framed(kit::Alert, kit::Radius::Round));
    auto crest = kit::Stack(kit::Rays(300), kit::Icon(GameSprite::VIPBadge, 190),
        level.Padding(22, 6).At(Anchor::Bottom, {0, 12}).Bind(currentLevelText));
    auto points = kit::ProgressBar(kit::BarColor::Progress, 60).Bind(pointsSlider).With(kit::Label().Bind(pointsText));
    auto progress = kit::Column(kit::LightBody().FillWidth().Bind(descriptionText), points).FillWidth();
    return kit::Surface(kit::Framed(kit::Violet, kit::Radius::Panel)).AsRow(32).Padding(32).With(crest, progress);
}

Element<Node> VIPInfoPopUp::Pager()
{
    return kit::Row(PageButton("ui/back", previousButton), kit::Title().Tint(kit::Gold).FillWidth().Bind(giftTitle),
        PageButton("ui/forward", nextButton))
        .FillWidth();
}

void VIPInfoPopUp::Initialize()
{
    // Reads _shownLevel at the time of the tap, so the handlers need no renewal when the page
    // changes.
    previousButton->SetOnClick([this] { ShopVIPInfo(_shownLevel - 1); });
    nextButton->SetOnClick([this] { ShopVIPInfo(_shownLevel + 1); });
    // A player at level 0 has no page of their own and lands on level 1.
    ShopVIPInfo(Service().Data().VIP());
}

void VIPInfoPopUp::ShopVIPInfo(int level)
{
    const VIPConfiguration& settings = Service().Configuration;
    // With 10 levels, 0 becomes 1 and 12 becomes 10. Taking the maximum last gives 1 even when no
    // levels are configured, a case std::clamp does not allow.
    _shownLevel = std::max(1, std::min(level, settings.amountOfVIPLevels));
    giftTitle->SetText(fmt::format("VIP {}", _shownLevel));
    previousButton->SetActive(_shownLevel > 1);
    nextButton->SetActive(_shownLevel < settings.amountOfVIPLevels);

    giftContainer->DestroyChildren();
    // Cleared together with the container, since these refer to the widgets just destroyed and
    // Claim would animate them.
    _gifts.clear();
    for (const Items::ItemState& reward : EntryOfLevel(settings.VIPRewards, _shownLevel))
        _gifts.emplace_back(
            giftContainer->Add(Make<Items::SquareItemRewardWidget>(GiftSize)).Initialize(reward, false));

    privilegesContainer->DestroyChildren();
    // The list is a temporary that lives until the loop ends, so its strings can be moved into the
    // tiles.
    for (std::string& benefit : settings.VIPBenefits(_shownLevel))
        privilegesContainer->Add(VIPPrivilegeTile(std::move(benefit)));
    // Otherwise a new page would open as far down as the last one was scrolled.
    privilegesList->SetOffset(0);

    ShowStanding();
    ShowClaimState();
}

bool VIPInfoPopUp::IsEligibleToClaim() const
{
    return Service().IsEligibleToClaim(_shownLevel);
}

void VIPInfoPopUp::Claim()
{
    // The service decides again here, so a claim that is refused plays no animation and leaves the
    // page as it is.
    if (!Service().ClaimGift(_shownLevel))
        return;
    for (const auto& gift : _gifts)
        gift->PlayClaimAnimation(false);
    ShowClaimState();
}

void VIPInfoPopUp::ShowStanding()
{
    const int level = Service().Data().VIP();
    const int points = Service().Data().VIPPoints();
    currentLevelText->SetText(std::to_string(level));
    // Must come before the threshold is read: at the top level that is the largest 64-bit integer,
    // which would end up in the texts.
    if (level >= Service().Configuration.amountOfVIPLevels) {
        pointsSlider->SetValue(1);
        pointsText->SetText("MAX");
        descriptionText->SetText("Congratulations! You Reach The Maximum VIP Level!");
        return;
    }
    const std::int64_t threshold = Service().GetPointsToUpVIPLevel(level);
    // The bar measures all points against the total needed, not the share gained since the last
    // level: 150 of 300 fills half. The casts avoid an integer division, which would give 0.
    pointsSlider->SetValue(float(points) / float(threshold));
    pointsText->SetText(fmt::format("{}/{}", points, threshold));
    descriptionText->SetText(
        fmt::format("Earn {} more VIP Exp to become VIP level {}!", threshold - points, level + 1));
}

// The two settings together tell three cases apart: a level not reached has a dead button and no
// mark, a gift that is ready has a live button, and a claimed one has a dead button with the mark.
void VIPInfoPopUp::ShowClaimState()
{
    claimButton->SetInteractable(IsEligibleToClaim());
    claimedMark->SetActive(Service().IsClaimed(_shownLevel));
}

} // namespace VIP

/*
 * Draws one tier of the season pass and hands taps on its two rewards to the service. Build makes
 * both halves with the same code, and SideOf picks the bound nodes that a call works on.
 * Initialize relies on those nodes, so it has to come after Build. The tile keeps only the tier's
 * data: whether a reward is claimed or ready is asked of the service whenever a side is drawn.
 */
#include "events/seasonpass/view/SeasonPassTile.h"

#include "events/seasonpass/SeasonPassService.h"
#include "events/seasonpass/SeasonPassSignals.h"
#include "ui/kit/Kit.h"
#include "ui/notifications/NotificationService.h"
#include "ui/rewards/KGRewardView.h"

namespace SeasonPass {
namespace {

constexpr float RewardSize = 150;
constexpr float SideWidth = 390;

SeasonPassService& Service()
{
    return ServiceLocator::Get<SeasonPassService>();
}

} // namespace

void SeasonPassTile::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(Height);
    auto level = Make<kit::BoxedText>("", kit::Outlined(48), kit::Framed(kit::Violet, kit::Radius::Round));
    auto middle = kit::Column(level.Padding(26, 8).Bind(_tileProgressLevel),
        kit::ProgressBar(kit::BarColor::Progress, 28).Width(150).Bind(_tileProgressSlider))
                      .Spacing(16)
                      .Width(180);
    Add(kit::Row(SideView(SideOf(false), false), middle, SideView(SideOf(true), true)).Spacing(8).Fill());
}

// Returns references to the bound members, not copies, so that SideView can fill them through Bind
// and ShowSide can later reach the same nodes.
SeasonPassTile::Side SeasonPassTile::SideOf(bool gold)
{
    if (gold)
        return {_goldRewardButton, goldRewardView, _goldRewardClaimedIcon, _goldRewardIsCollectable, _goldRewardReady};
    return {_freeRewardButton, freeRewardView, _freeRewardClaimedIcon, _freeRewardIsCollectable, _freeRewardReady};
}

Element<Node> SeasonPassTile::SideView(const Side& side, bool gold)
{
    const Color face = gold ? Color::Hex(0xFFB020) : Color::Hex(0x4B3C96);
    auto reward = kit::RewardTile(RewardSize).Bind(side.view);
    auto shade = Make<Box>(kit::Flat(kit::Night.WithAlpha(0.55f), kit::Radius::Tile)).Fill().Bind(side.isCollectable);
    auto claimed = kit::Icon("ui/check", 96).At(Anchor::Center).Hidden().Bind(side.claimedIcon);
    auto ready = kit::Chip("Claim!", kit::Alert).At(Anchor::Bottom, {0, 20}).Hidden().Bind(side.ready);
    auto card = Make<Box>(kit::Framed(face, kit::Radius::Tile)).Fill().With(reward.At(Anchor::Center, {0, -10}));
    auto button = kit::Tappable(card, shade, claimed, ready).Size(SideWidth, Height - 16).Bind(side.button);
    // Only the gold half has a lock, so it is bound straight to its member and has no place in
    // Side.
    if (gold)
        button->Add(kit::Icon("ui/lock", 80).At(Anchor::TopRight, {-12, 12}).Hidden().Bind(_goldRewardLock));
    button->SetOnClick([this, gold] { Claim(gold); });
    return button;
}

void SeasonPassTile::Initialize(const SeasonPassTileInfo& info)
{
    _info = info;
    SetName(fmt::format("Tier{}", info.level));
    freeRewardView->SetCurrency(info.freePassReward, 2);
    freeRewardView->RemoveTooltip();
    goldRewardView->SetCurrency(info.goldPassReward, 2);
    goldRewardView->RemoveTooltip();
    ShowSide(false);
    ShowSide(true);

    const auto& pass = Service().Data();
    _goldRewardLock->SetActive(!pass.GoldPassEnable);
    _tileProgressLevel->SetText(std::to_string(info.level));
    // At level 4 with 5 tickets, tiers up to 4 show a full bar, tier 5 at a cost of 20 shows 0.25,
    // and tier 6 stays empty. A next tier that costs nothing shows full, which also avoids a
    // division by zero.
    if (pass.Level() >= info.level)
        _tileProgressSlider->SetValue(1);
    else if (pass.Level() == info.level - 1 && info.ticketsRequired > 0)
        _tileProgressSlider->SetValue(float(pass.Tickets()) / float(info.ticketsRequired));
    else
        _tileProgressSlider->SetValue(pass.Level() == info.level - 1 ? 1 : 0);
}

void SeasonPassTile::ShowSide(bool gold)
{
    const Side side = SideOf(gold);
    const bool available = Service().IsAvailableToCollect(_info, gold);
    side.claimedIcon->SetActive(Service().IsCollected(_info, gold));
    // Despite its name, this node is the dark shade over the card, so it shows exactly when the
    // reward cannot be claimed.
    side.isCollectable->SetActive(!available);
    side.ready->SetActive(available);
    side.button->SetInteractable(available);
}

void SeasonPassTile::ClaimTile()
{
    // Both sides can be tried blindly, because a reward that the service refuses changes nothing
    // here.
    Claim(false);
    Claim(true);
}

void SeasonPassTile::Claim(bool gold)
{
    if (!Service().Claim(_info, gold))
        return;
    // The service has recorded the claim by now, so the redraw finds the reward collected. The
    // signal goes last, so that its listeners meet a tile that is up to date.
    ShowSide(gold);
    const Side side = SideOf(gold);
    const Items::ItemState& reward = gold ? _info.goldPassReward : _info.freePassReward;
    ServiceLocator::Get<NotificationService>().NotifyReward(Ref<Node>(*side.view), reward.SpriteId(), reward.amount);
    SignalBus::Get<SeasonPassClaimedSignal>().Invoke();
}

} // namespace SeasonPass

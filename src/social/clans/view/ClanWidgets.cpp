/*
 * Builds and fills the small views of the clan tab: ability panels, applications, badges, member
 * rows and the tiles of the clan list. Each view works in two steps: Build lays out the nodes and
 * binds them to fields, then Initialize writes data through those fields, so it needs Build to
 * have run. Taps leave as signals on SignalBus for upgrades, badge choice and member roles, or as
 * calls on ClanService for applications and joining. The bus also links sibling views, so that
 * choosing one badge unmarks the rest and opening one member's menu closes another's.
 */
#include "social/clans/view/ClanWidgets.h"

#include "framework/utils/KGFormatUtils.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/PlayerMetadata.h"
#include "progression/levels/LevelNamespace.h"
#include "social/clans/ClanService.h"
#include "social/clans/ClanSignals.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"
#include "ui/widgets/KGAvatarProfile.h"

#include <algorithm>

namespace Clans::Widgets {
namespace {

constexpr float RowHeight = 180;
constexpr float AvatarSize = 130;
constexpr float MedalSize = 96;
constexpr float RankFontSize = 40;
constexpr Color OwnRow = Color::Hex(0xFFE9A8);
constexpr Color OtherRow = kit::Cream;
// These two go as text into the colour tag of the required level, so they are strings and not
// Color values.
constexpr std::string_view MissingLevel = "#E0354C";
constexpr std::string_view HasLevel = "#51D229";

ClanService& Service()
{
    return ServiceLocator::Get<ClanService>();
}

// A linear search for an exact match, used for the role tests on the list of co-leaders.
bool Has(const std::vector<std::string>& list, std::string_view id)
{
    return std::ranges::find(list, id) != list.end();
}

std::string_view AbilityName(ClanAbilityType type)
{
    switch (type) {
    case ClanAbilityType::PVPDamage: return "Arena Damage";
    case ClanAbilityType::PVPHealth: return "Arena Health";
    case ClanAbilityType::PVEDamage: return "Stage Damage";
    case ClanAbilityType::PVEHealth: return "Stage Health";
    }
    // Reached only by a value outside the four cases; the name is then empty.
    return {};
}

std::string_view AbilityIcon(ClanAbilityType type)
{
    return type == ClanAbilityType::PVPDamage || type == ClanAbilityType::PVEDamage ? "ui/swords" : "ui/heart";
}

// The member's name, or the stand-in for one who has none here.
std::string ShownName(const PlayerMetadata& player)
{
    return player.name.empty() ? std::string(UnknownPlayer) : player.name;
}

// The chip starts hidden; ClanMemberView::Initialize shows it through the bound field once the
// roles are known.
Element<Node> RoleChip(std::string label, Color color, Bound<Node>& field)
{
    return kit::Chip(std::move(label), color).Hidden().Bind(field);
}

// Starts hidden like the chips, because OpenTooltip picks the buttons anew at each opening.
Element<kit::FaceButton> TooltipButton(std::string label, kit::Palette palette, Bound<Button>& field)
{
    return Make<kit::FaceButton>(palette, std::move(label)).FontSize(34).Size(200, kit::TouchSize).Hidden().Bind(field);
}

} // namespace

// ShowMedals finds these children by position and not by name: gold, silver, bronze, plain, then
// the text. Adding or moving one here means changing the indexes there.
Element<Node> Medals()
{
    // The number stands on the medal, which is a plain one from the fourth place on.
    return kit::Stack(kit::Icon("ui/medal-gold", MedalSize).Hidden().Named("rank1"),
        kit::Icon("ui/medal-silver", MedalSize).Hidden().Named("rank2"),
        kit::Icon("ui/medal-bronze", MedalSize).Hidden().Named("rank3"),
        kit::Icon("ui/medal-plain", MedalSize).Hidden().Named("normalRank"),
        Make<Text>("", kit::Outlined(RankFontSize)).Named("rankText"))
        .Size(MedalSize);
}

// Takes a node made by Medals. Rank 2 shows only child 1, the silver medal; rank 7 shows only
// child 3, the plain one; rank 0 matches neither test and shows no medal.
void ShowMedals(Node& medals, int rank, bool writeRank)
{
    const auto& children = medals.Children();
    for (int index = 0; index < 3; ++index)
        children[std::size_t(index)]->SetActive(rank == index + 1);
    children[3]->SetActive(rank > 3);
    // The cast is unchecked and holds only while the fifth child of Medals is the Text.
    auto& number = static_cast<Text&>(*children[4]);
    number.SetText(writeRank ? std::to_string(rank) : std::string());
    // The outline goes with a medal behind the number; without one, at rank 0, the plain bold
    // style is used.
    number.SetStyle(rank >= 1 ? kit::Outlined(RankFontSize) : kit::Bold(RankFontSize));
}

// --- Ability

void ClanAbilityView::Build()
{
    SetWidth(Extent::Fill());
    auto button = kit::BuyButton("Upgrade").FontSize(34).AsColumn(0).Padding({12, 4, 12, 6 + kit::Lip});
    // The button is a column, so the star and the price come as a row of their own beside the
    // "Upgrade" label that it already has.
    button->Add(kit::Row(kit::Icon("ui/star", 40), kit::Label().Bind(upgradePriceText)).Spacing(8));
    auto figures = kit::Column(kit::Row(kit::InkHeading().FontSize(40).Bind(nameText), kit::Chip().Bind(levelText)),
        kit::Row(kit::Body().Bind(currentEffectText), kit::Note().Bind(effectRewardText)).Spacing(16))
                       .Spacing(4)
                       .Align(Anchor::Left)
                       .FillWidth();
    Add(kit::Panel(kit::Icon(64).Bind(icon), figures, button.Size(240, kit::TouchSize).Bind(upgradeButton))
            .AsRow(20)
            .Padding(20, 12)
            .FillWidth());
}

void ClanAbilityView::Initialize(int level, const ClanAbilityConfigData& config, bool isLeader, int totalCS)
{
    icon->SetSprite(Sprite::Named(AbilityIcon(config.Type)));
    nameText->SetText(AbilityName(config.Type));
    levelText->SetText(fmt::format("Lv. {}", level));
    // The bonus grows in proportion to the level: an effect of 2 at level 3 reads "Current: +6%",
    // with "+2%" beside it as the gain of one more level. The product is taken in Decimal, so the
    // level is converted first.
    currentEffectText->SetText(fmt::format("Current: +{}%", (config.Effect * Decimal(level)).ToString()));
    effectRewardText->SetText(fmt::format("+{}%", config.Effect.ToString()));
    upgradePriceText->SetText(std::to_string(config.Price));
    // Having exactly the price is enough: with 100 points a price of 100 can be paid and one of
    // 101 cannot.
    const bool canUpgrade = isLeader && totalCS >= config.Price;
    upgradeButton->SetInteractable(canUpgrade);
    // Initialize may run again on the same view, so the earlier handler is dropped first;
    // otherwise a view that can no longer upgrade would keep it. The new one copies the type, as
    // config is only a reference.
    upgradeButton->SetOnClick(nullptr);
    if (canUpgrade)
        upgradeButton->SetOnClick([type = config.Type] { SignalBus::Get<ClanAbilityUpgradeSignal>().Invoke(type); });
}

// --- Application

void ClanApplicationTileView::Build()
{
    SetWidth(Extent::Fill());
    auto words = kit::Column(kit::InkHeading().FontSize(40).Align(Anchor::Left).FillWidth().Bind(nameText),
        kit::Chip().Bind(levelText))
                     .Spacing(8)
                     .Align(Anchor::Left)
                     .FillWidth();
    Add(kit::Panel(Medals().Bind(medals), Make<KGAvatarProfile>(AvatarSize).Bind(avatar), words,
        kit::IconButton("ui/check", kit::Palettes::Buy).Bind(acceptButton),
        kit::IconButton("ui/close", kit::Palettes::Danger).Bind(declineButton))
            .AsRow(20)
            .Padding(20, 12)
            .FillWidth());
}

void ClanApplicationTileView::Initialize(const PlayerMetadata& playerMetadata, int rank)
{
    ShowMedals(*medals, rank, false);
    levelText->SetText(fmt::format("Lv. {}", playerMetadata.level));
    avatar->Initialize(playerMetadata, true);
    nameText->SetText(ShownName(playerMetadata));
    // Both buttons share this handler and differ only in the flag. The id is copied because
    // playerMetadata is a reference that need not last until the tap. The row is removed before
    // the request starts, so its going does not tell whether the request succeeded.
    const auto answer = [this, id = playerMetadata.hashUserId](bool accept) {
        Destroy();
        auto& service = Service();
        (accept ? service.AcceptApplication(id) : service.DeclineApplication(id)).Forget();
    };
    acceptButton->SetOnClick([answer] { answer(true); });
    declineButton->SetOnClick([answer] { answer(false); });
}

// --- Badge

void ClanBadgeSelectorView::Build()
{
    SetWidth(kit::TouchSize + 10);
    SetHeight(kit::TouchSize + 10);
    auto mark = Make<Box>(kit::Framed(kit::Gold.WithAlpha(0.35f), kit::Radius::Tile, kit::Gold)).Cover();
    Add(kit::Tappable(mark.Hidden().Bind(selectedObject), kit::Icon(110).Bind(icon))
            .Fill()
            .OnClick([this] { OnClick(); })
            .Bind(button));
}

// The id is stored before subscribing, since OnBadgeSelected compares each announced badge with
// it. The enable flag sets only the starting mark; after that the signal decides.
void ClanBadgeSelectorView::Initialize(GameSprite spriteId, bool enable)
{
    _spriteId = spriteId;
    icon->SetSprite(SpritesService::GetSprite(spriteId));
    selectedObject->SetActive(enable);
    SignalBus::Get<ClanBadgeSelectedSignal>().Subscribe(this, &ClanBadgeSelectorView::OnBadgeSelected);
}

// Sets no mark itself: the signal comes back to this view as well as to the others, and
// OnBadgeSelected updates them all in the same way.
void ClanBadgeSelectorView::OnClick()
{
    SignalBus::Get<ClanBadgeSelectedSignal>().Invoke(_spriteId);
}

void ClanBadgeSelectorView::OnBadgeSelected(GameSprite spriteId)
{
    selectedObject->SetActive(spriteId == _spriteId);
}

// --- Member

void ClanMemberView::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(RowHeight);
    auto roles = kit::Row(kit::Chip().Bind(levelText), RoleChip("Leader", kit::Alert, leader),
        RoleChip("Co-leader", kit::Violet, coLeader))
                     .Spacing(10);
    auto words = kit::Column(kit::InkHeading().FontSize(40).Align(Anchor::Left).FillWidth().Bind(nameText), roles)
                     .Spacing(8)
                     .Align(Anchor::Left)
                     .FillWidth();
    auto figures = kit::Column(kit::Row(kit::Icon("ui/target", 40), kit::InkNumber().FontSize(36).Bind(scoreText)),
        kit::Row(kit::Icon("ui/experience", 40), kit::InkNumber().FontSize(36).Bind(xpContributeText)))
                       .Spacing(4)
                       .Align(Anchor::Right);
    // The surface is bound to tileImage before it is moved into the tappable node, so that
    // Initialize can tint it for the player's own row.
    auto row = kit::Surface(kit::Raised(kit::Palettes::Paper, kit::Radius::Panel))
                   .AsRow(20)
                   .Padding(20, 12)
                   .Fill()
                   .With(Medals().Bind(medals), Make<KGAvatarProfile>(AvatarSize).Bind(avatar), words, figures)
                   .Bind(tileImage);
    Add(kit::Tappable(std::move(row)).Fill().Bind(tileButton));

    auto tooltip = kit::Surface(kit::Framed(kit::Night, kit::Radius::Tile))
                       .AsRow(12)
                       .Padding(16, 12)
                       .With(TooltipButton("Leader", kit::Palettes::Primary, promoteLeaderButton),
                           TooltipButton("Promote", kit::Palettes::Buy, promoteCoLeaderButton),
                           TooltipButton("Demote", kit::Palettes::Secondary, demoteButton),
                           TooltipButton("Kick", kit::Palettes::Danger, kickButton));
    // The menu is a sibling of the tappable row, not part of its layout, so showing it does not
    // shift the row's contents.
    Add(std::move(tooltip).At(Anchor::Right, {-20, 0}).Hidden().Bind(tooltipContainer));
}

// The subscription lasts only while the row is enabled; OnDisable ends it with the same pair of
// arguments, so the two must change together.
void ClanMemberView::OnEnable()
{
    SignalBus::Get<ClanMemberTooltipOpened>().Subscribe(this, &ClanMemberView::OnTooltipOpened);
}

void ClanMemberView::OnDisable()
{
    SignalBus::Get<ClanMemberTooltipOpened>().Unsubscribe(this, &ClanMemberView::OnTooltipOpened);
}

void ClanMemberView::Initialize(const PlayerMetadata& playerMetadata, std::shared_ptr<const ClanData> clanData,
    int rank, std::string selfHashId)
{
    // These three are kept because OpenTooltip works out the roles from them at the tap, long
    // after this call. The clan is shared, not copied, and must not be null, as it is dereferenced
    // just below.
    _memberHashId = playerMetadata.hashUserId;
    _clanData = std::move(clanData);
    _selfHashId = std::move(selfHashId);
    const ClanData& clan = *_clanData;

    tileImage->SetColor(_memberHashId == _selfHashId ? OwnRow : OtherRow);
    ShowMedals(*medals, rank);
    scoreText->SetText(std::to_string(playerMetadata.progress));
    levelText->SetText(fmt::format("Lv. {}", playerMetadata.level));
    // A member with no entry in the distribution gives a null pointer and is shown with 0.
    const int* given = clan.XPDistribution.Find(_memberHashId);
    xpContributeText->SetText(KGFormatUtils::FormatCurrency(given ? *given : 0, 3));
    avatar->Initialize(playerMetadata, true);
    leader->SetActive(clan.Leader == _memberHashId);
    // The leader may stand in CoLeaders too; the first test keeps him from getting both chips.
    coLeader->SetActive(clan.Leader != _memberHashId && Has(clan.CoLeaders, _memberHashId));
    nameText->SetText(ShownName(playerMetadata));
    tooltipContainer->SetActive(false);

    tileButton->SetOnClick(nullptr);
    // Only a viewer listed in CoLeaders gets a handler, and not on his own row. Being Leader alone
    // does not count here, so a leader opens menus only if that list holds him as well.
    if (_memberHashId != _selfHashId && Has(clan.CoLeaders, _selfHashId))
        tileButton->SetOnClick([this] { OpenTooltip().Forget(); });
}

// Runs without a pause up to the final delay: a second tap closes the menu, otherwise the roles
// are compared, the buttons chosen and the menu shown until the wait ends.
Task<> ClanMemberView::OpenTooltip()
{
    if (tooltipContainer->IsActive()) {
        // The menu is visible only after an earlier call has created the source, so the optional
        // holds a value here. Cancelling ends that call's wait, and its guard hides the menu.
        _tooltipCancellation->Cancel();
        co_return;
    }
    _tooltipCancellation.emplace();
    const CancellationToken token = _tooltipCancellation->Token();
    const ClanData& clan = *_clanData;
    const bool isLeader = clan.Leader == _memberHashId;
    const bool isOfficer = Has(clan.CoLeaders, _memberHashId);
    const bool viewerLeads = clan.Leader == _selfHashId;
    // Sent before the leader check, so tapping the leader's row closes a menu open elsewhere
    // though it opens none itself. This row hears the signal too and ignores it by comparing the
    // pointer.
    SignalBus::Get<ClanMemberTooltipOpened>().Invoke(this);

    // Makes a click handler for the signal type given. The pointer argument only carries the type
    // and is never read, which is why the calls pass typed nulls. Each handler holds its own copy
    // of the member's id.
    const auto raise = [id = _memberHashId]<class TSignal>(
                           TSignal*) { return [id] { SignalBus::Get<TSignal>().Invoke(id); }; };
    promoteLeaderButton->SetOnClick(raise(static_cast<PromoteToLeaderClickedSignal*>(nullptr)));
    promoteCoLeaderButton->SetOnClick(raise(static_cast<PromoteToCoLeaderClickedSignal*>(nullptr)));
    kickButton->SetOnClick(raise(static_cast<KickMemberClickedSignal*>(nullptr)));
    demoteButton->SetOnClick(raise(static_cast<DemoteCoLeaderClickedSignal*>(nullptr)));
    if (isLeader)
        co_return;

    // Clears what the last opening left, since the member's role or the viewer's may have changed
    // in between.
    for (Button* button : {&*promoteLeaderButton, &*promoteCoLeaderButton, &*demoteButton, &*kickButton})
        button->SetActive(false);
    tooltipContainer->SetActive(true);
    // For a co-leader's row the leader gets Leader, Demote and Kick, while a fellow co-leader gets
    // no menu at all. For an ordinary member both get Kick, and only the leader gets Promote.
    if (isOfficer) {
        if (!viewerLeads) {
            tooltipContainer->SetActive(false);
            co_return;
        }
        promoteLeaderButton->SetActive(true);
        demoteButton->SetActive(true);
        kickButton->SetActive(true);
    } else {
        kickButton->SetActive(true);
        promoteCoLeaderButton->SetActive(viewerLeads);
    }
    // However the wait ends; the row may have gone by then.
    const ScopeGuard hide([tooltip = Ref<Node>(tooltipContainer)] {
        if (tooltip)
            tooltip->SetActive(false);
    });
    // Ends when the time is up, or earlier when the token is cancelled by a second tap or by
    // another row's menu. Nothing after it touches the row's fields.
    co_await Delay(5, token);
}

// A row whose menu was never opened has no source, hence the second test. Cancelling only ends the
// wait; the hiding is left to OpenTooltip.
void ClanMemberView::OnTooltipOpened(const Node* row)
{
    if (row != this && _tooltipCancellation)
        _tooltipCancellation->Cancel();
}

// --- Clan row

void ClanTile::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(Height);
    auto line = kit::Row(kit::Chip().Bind(clanLevel),
        kit::Row(kit::Icon("ui/person", 40), kit::Note().Bind(clanCapacity)).Spacing(6))
                    .Spacing(12);
    auto words = kit::Column(kit::InkHeading().FontSize(40).Align(Anchor::Left).FillWidth().Bind(clanName), line,
        kit::Note().Rich().Bind(requireLevel))
                     .Spacing(4)
                     .Align(Anchor::Left)
                     .FillWidth();
    auto buttons = kit::Stack(kit::BuyButton("Join").FontSize(40).Size(200, kit::TouchSize).Bind(joinButton),
        kit::SecondaryButton("Apply").FontSize(40).Size(200, kit::TouchSize).Bind(applyButton));
    // As tall as the tile whatever the list's row is, so that the rest of the row is the gap between tiles.
    Add(kit::Panel(Medals().Bind(medals), kit::Icon(120).Bind(clanIcon), words, buttons)
            .AsRow(20)
            .Padding(20, 12)
            .FillWidth()
            .Height(Height));
}

void ClanTile::Reload(kit::ReelScrollView& view, int index)
{
    ReelBaseItem::Reload(view, index);
    // Entries count from 0 and ranks from 1. With three clans found, index 2 shows rank 3, while
    // index 3 gives rank 4 and hides the tile. The count is checked first so that no clan is asked
    // for beyond the last rank.
    const int rank = index + 1;
    const bool shown = rank <= Service().GetAmountOfFilteredClans();
    SetActive(shown);
    if (shown)
        Initialize(*Service().GetFilterClanByRank(rank), rank);
}

void ClanTile::Initialize(const ClanData& clanData, int rank)
{
    clanName->SetText(clanData.Name);
    joinButton->SetActive(clanData.IsOpen);
    applyButton->SetActive(!clanData.IsOpen);
    const auto* player = Service().Player();
    // With no player the level counts as 0, so any requirement above 0 is shown as missing.
    // Meeting it exactly is enough: level 10 against 10 gets the second colour. This affects the
    // colour only, not the buttons.
    const int level = player ? player->GetNamespace<Levels::LevelNamespace>().Level() : 0;
    const std::string_view color = level < clanData.LevelRequire ? MissingLevel : HasLevel;
    // The colour tags work because Build made this label rich text; only the number is coloured.
    requireLevel->SetText(fmt::format("Lv. Required: <color={}>{}</color>", color, clanData.LevelRequire));
    clanCapacity->SetText(fmt::format("{} / 50", clanData.Members.size()));
    clanLevel->SetText(fmt::format("Lv. {}", Service().CalculateClanLevel(clanData.XP).first));
    clanIcon->SetSprite(SpritesService::GetSprite(clanData.Icon));
    // The name is copied, since the tile may be filled with another clan later and clanData is
    // only a reference. An open clan shows Join, which passes true; a closed one shows Apply,
    // which passes false.
    const auto join = [name = clanData.Name](bool autoJoin) { Service().JoinClan(name, autoJoin).Forget(); };
    joinButton->SetOnClick([join] { join(true); });
    applyButton->SetOnClick([join] { join(false); });
    ShowRank(rank);
}

void ClanTile::ShowRank(int rank)
{
    ShowMedals(*medals, rank);
}

} // namespace Clans::Widgets

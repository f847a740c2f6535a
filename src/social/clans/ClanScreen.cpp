/*
 * Runs the clan tab of the home screen: it opens the tab, picks between the clan list and the
 * player's own clan, and fills the widgets that ClanView has built. OpenClan fetches the table of
 * clans, and LoadSuitableScreen then shows OpenClanInfo to a member and OpenLeaderboard to anyone
 * else. The panels read the stored table when they are drawn, so a later change shows once they
 * are drawn again. The wait for player data hangs on the _opening token, which is renewed when the
 * tab is left, and _preparedThisOpening limits that request to one a visit.
 */
#include "social/clans/ClanService.h"

#include "base/Ascii.h"
#include "base/TextFormat.h"
#include "base/Utf8.h"
#include "engine/Runtime.h"
#include "framework/time/WorldTimeService.h"
#include "framework/utils/KGFormatUtils.h"
#include "framework/utils/TimeFormatUtils.h"
#include "platform/Device.h"
#include "player/accounts/UserService.h"
#include "player/liveops/LiveOpsService.h"
#include "player/liveops/LiveOpsSignals.h"
#include "player/worlds/PlayerMetadata.h"
#include "player/worlds/WorldsService.h"
#include "player/worlds/WorldsSignals.h"
#include "shell/links/SocialService.h"
#include "shell/tutorials/TutorialSignals.h"
#include "social/chat/ChatService.h"
#include "social/clans/view/ClanView.h"
#include "social/clans/view/ClanWidgets.h"
#include "ui/home/HomeService.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ReelScrollView.h"
#include "ui/loader/ScreenCover.h"
#include "ui/notifications/NotificationService.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

#include <algorithm>
#include <limits>

namespace Clans {
namespace {

// The live-ops ranking that orders members and applicants. The rank of a clan itself comes from
// the clan table instead.
constexpr std::string_view RankingDomain = "Leaderboard";
constexpr float ClanRowGap = 10;
// How long the info panel waits for the summaries and rankings that it lacks, under the busy indicator.
constexpr double PrepareDataPatienceSeconds = 10;
// How long the tab waits, under its transition, for the world's clan table.
constexpr double ClanTablePatienceSeconds = 10;

bool Has(const std::vector<std::string>& list, std::string_view id)
{
    return std::ranges::find(list, id) != list.end();
}

} // namespace

Task<> ClanService::OpenClan()
{
    if (!KGConditionExtensions::IsConditionMet(Configuration.condition))
        co_return;
    FetchClans().Forget();
    // A local of the coroutine, so it lives until either exit below, and the panels are switched
    // while it still covers the screen.
    ScreenTransition transition(TransitionScreenType::Clan);
    transition.hide.source = "Clan";
    co_await transition.Covered();
    // The table is asked for until it comes; while the backend can't be reached the tab gives up after a while,
    // so that the player is never left under the transition, and the next tap asks again.
    co_await WhenAny(WaitUntil([this] { return _isAvailable; }), Delay(ClanTablePatienceSeconds));
    // Either wait may have ended first, so the flag decides and not the winner: a table that lands
    // just as the time runs out still opens the tab.
    if (!_isAvailable) {
        _notificationService->NotifyMessage({"Clans can't be reached right now. Try again soon.", ToastColor::Failure});
        co_return;
    }
    // Lets OpenClanInfo ask once more for summaries and rankings that were still lacking on the
    // last visit.
    _preparedThisOpening = false;
    _homeService->OpenScenario(HomeMode::Clan);
    // Has to come before LoadSuitableScreen, which does nothing while the view is inactive.
    _view->SetActive(true);
    LoadSuitableScreen();
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(Tutorials::TutorialId::Clan);
}

void ClanService::OnHomeModeChanged(HomeMode mode)
{
    // Entering the clan tab sends this signal too, and must not cancel the visit that is just
    // beginning.
    if (mode == HomeMode::Clan)
        return;
    // Ends a PrepareData wait that is still running for the visit now over.
    _opening.Renew();
    if (_view)
        _view->SetActive(false);
}

void ClanService::LoadSuitableScreen()
{
    // PrepareData also ends here after its wait, when the tab may already be closed, and the
    // service can exist without a view at all.
    if (!_view || !_view->IsActive())
        return;
    if (GetMyClan())
        OpenClanInfo();
    else
        OpenLeaderboard();
}

// Matches anywhere in the name and ignores case: " dRa " becomes "dra" and finds "Dragons". A
// blank search trims to nothing, which every name contains, so it finds the whole table. The
// result keeps the order of _sortedClans, most experience first.
std::vector<std::string> ClanService::FindClans(std::string_view search) const
{
    const std::string wanted = Utf8::ToLower(Ascii::Trim(search));
    std::vector<std::string> found;
    for (const std::string& name : _sortedClans)
        if (Utf8::ToLower(name).find(wanted) != std::string::npos)
            found.push_back(name);
    return found;
}

void ClanService::OpenLeaderboard()
{
    _view->CloseAllContainers();
    _sortedClansByKey.reset();
    _view->enterClanName->SetText("");
    _view->searchClanButton->SetOnClick([this] { SearchClan(); });
    _view->enterClanName->SetOnSubmit([this](const std::string&) { SearchClan(); });
    _view->clansRankContainer->SetActive(true);
    SearchClan();
    // From here until the next search, the lookups by row read the full table and not a stored
    // result.
    _sortedClansByKey.reset();
    _view->createClanButton->SetOnClick([this] { OpenClanCreation(); });
}

void ClanService::SearchClan()
{
    // Stored before the list is set up, because the row count below and GetFilterClanByRank both
    // read it.
    _sortedClansByKey = FindClans(_view->enterClanName->GetText());
    kit::ReelScrollView& list = *_view->leaderboard;
    list.Reset();
    // The gap is part of the row's height, so a tile 150 high would take up 160 of the list.
    list.itemSize = Widgets::ClanTile::Height + ClanRowGap;
    list.totalNumberItem = GetAmountOfFilteredClans();
    list.rowTemplate = []() -> Element<kit::ReelBaseItem> { return Make<Widgets::ClanTile>(); };
    list.Setup(0, {}, nullptr, nullptr, nullptr, 0, GameSprite::None);
    _view->noClansFound->SetActive(GetAmountOfFilteredClans() == 0);
}

// Starts the form afresh on each visit: texts, required level and badge go back to their first
// values, so nothing of an abandoned attempt is left in them.
void ClanService::OpenClanCreation()
{
    _view->CloseAllContainers();
    _view->createClanContainer->SetActive(true);
    _view->createClanNameField->SetText("");
    _view->createClanDescriptionField->SetText("");
    _createLevelRequire = 1;
    _view->createClanRequireLevelText->SetText("1");
    const auto step = [this](int by) {
        // The level stops at 0 and has no upper limit here. From 1, two taps on minus give 0 and 0
        // again.
        _createLevelRequire = std::max(0, _createLevelRequire + by);
        _view->createClanRequireLevelText->SetText(std::to_string(_createLevelRequire));
    };
    // The handlers outlive this call, so each keeps its own copy of step; a reference to the local
    // would dangle.
    _view->createClanIncreaseLevelRequirementButton->SetOnClick([step] { step(1); });
    _view->createClanDecreaseLevelRequirementButton->SetOnClick([step] { step(-1); });
    _view->createClanBackButton->SetOnClick([this] { OpenLeaderboard(); });

    // Badges of an earlier visit would otherwise stay, and the new ones would be added behind
    // them.
    _view->iconSelectionContent->DestroyChildren();
    bool first = true;
    for (const GameSprite badge : Configuration.ClanIcons) {
        _view->iconSelectionContent->Add(Make<Widgets::ClanBadgeSelectorView>()).Initialize(badge, first);
        first = false;
    }
    // Keeps the stored choice in line with the first badge, which is the one marked above. With no
    // badges configured, the former choice stays.
    if (!Configuration.ClanIcons.empty())
        _selectedIcon = Configuration.ClanIcons.front();
    _view->purchaseClanButton->SetOnClick([this] { CreateClan().Forget(); });
    _view->createCostText->SetCurrency(Configuration.createClanPrice, 3);
}

// The player's place in the ranking, counted from 1, or 0 when there is none. Both a domain
// without rankings and an id that is absent from it lead to 0, so callers have a single case to
// test.
int ClanService::RankOf(const std::string& hashId) const
{
    if (!_liveOpsService->IsRanked(RankingDomain))
        return 0;
    try {
        return _liveOpsService->GetRank(RankingDomain, hashId);
    } catch (const std::out_of_range&) {
        return 0; // Not ranked yet.
    }
}

std::vector<std::string> ClanService::SortedByRank(const std::vector<std::string>& hashIds) const
{
    std::vector<std::string> sorted = hashIds;
    // Unranked players, whose 0 would otherwise put them first, get the largest int and go last.
    // The stable sort keeps equals in their given order: a, b, c, d with ranks 0, 7, 3, 0 become
    // c, b, a, d.
    std::ranges::stable_sort(sorted, {}, [this](const std::string& id) {
        const int rank = RankOf(id);
        return rank > 0 ? rank : std::numeric_limits<int>::max();
    });
    return sorted;
}

// One player without a summary or a rank is enough. Applicants count as well as members, since the
// panel can list both. While the domain has no rankings, RankOf is 0 for everyone, so a clan with
// any member counts as lacking data.
bool ClanService::IsDataMissing(const ClanData& clan) const
{
    const auto missing = [this](const std::string& id) {
        return !_worldsService->GetPlayerMetadata(id) || RankOf(id) == 0;
    };
    return std::ranges::any_of(clan.Members, missing) || std::ranges::any_of(clan.Applications, missing);
}

// Asks once for the summaries and rankings of an opening: players who have none are then shown with stand-ins. The
// requests keep trying on their own, so the panel waits for them a while and no longer, and never past the opening: a
// world left meanwhile, or another tab, ends the wait with its busy indicator.
Task<> ClanService::PrepareData()
{
    // Set before the panel is drawn again: players who still lack data after the wait would
    // otherwise send OpenClanInfo straight back here, over and over.
    _preparedThisOpening = true;
    const CancellationToken token = _opening.Token();
    const ScreenLoader loader("clan_prepare_data");
    SignalBus::Get<FetchPlayersMetadataSignal>().Invoke();
    SignalBus::Get<FetchLiveOpsSignal>().Invoke();
    const auto ready = [this] {
        return _worldsService->GetAllPlayersMetadata().has_value() && _liveOpsService->IsAvailable();
    };
    co_await WhenAny(WaitUntil(ready, token), Delay(PrepareDataPatienceSeconds, token));
    // Goes through the choice of screen again, and not straight to the info panel, because the
    // player's clan or the tab may have changed during the wait.
    LoadSuitableScreen();
}

void ClanService::OpenClanInfo()
{
    // A shared snapshot: it stays whole for this call even if RefreshData replaces the table.
    const auto clan = GetMyClan();
    if (!clan) {
        OpenLeaderboard();
        return;
    }
    // Nothing is drawn yet in this case. PrepareData comes back through LoadSuitableScreen, and
    // the flag then lets the panel open with whatever has arrived.
    if (!_preparedThisOpening && IsDataMissing(*clan)) {
        PrepareData().Forget();
        return;
    }
    ClanView& view = *_view;
    const Identity me = Me();
    const bool isLeader = clan->Leader == me.hashId;
    const auto [level, exp] = CalculateClanLevel(clan->XP);
    view.CloseAllContainers();
    view.clanInfoContainer->SetActive(true);

    using KGFormatUtils::FormatCurrency;
    view.rankUpPriceText->SetCurrency(Configuration.rankUpPrice, 3);
    view.clanInfoRankText->SetText(fmt::format("Rank: <color=#74EBFB> {} </color>", GetClanRank(clan->Name)));
    view.clanInfoLevelText->SetText(fmt::format("Level: <color=#74EBFB> {} </color>", level));
    // Shows the experience gathered inside the current level against what that level needs, not
    // the clan's total.
    view.clanInfoXPText->SetText(fmt::format("XP: <color=#74EBFB> {}/{} </color>", FormatCurrency(double(exp), 1),
        FormatCurrency(double(GetExpToLevelUp(level)), 1)));
    view.clanInfoCapacityText->SetText(fmt::format("{}/50", clan->Members.size()));
    view.clanInfoNameText->SetText(clan->Name);
    view.clanInfoDescriptionText->SetText(clan->Description.value_or(""));
    view.clanInfoRequireLevelText->SetText(
        fmt::format("Level Require: <color=#74EBFB> {} </color>", clan->LevelRequire));
    view.clanInfoTypeText->SetText(
        fmt::format("Clan Type: <color=#74EBFB> {} </color>", clan->IsOpen ? "Open" : "Closed"));

    view.clanDiscordButton->SetActive(Configuration.DiscordButtonEnable);
    view.clanDiscordButton->SetOnClick([this] { OpenDiscord(); });
    const int stars = GetActiveStars(clan->Name);
    // The active stars fill the row from its start: with 2 of them, buttons 0 and 1 show and the
    // rest hide. The index handed to the tooltip is therefore a position among the active stars,
    // as GetStarEndTimestamp expects.
    for (int index = 0; index < int(view.clanInfoStarsList.size()); ++index) {
        Button& star = *view.clanInfoStarsList[std::size_t(index)];
        star.SetActive(index < stars);
        star.SetOnClick([this, index] { ShowStarTooltip(index); });
    }
    view.clanInfoStarTooltip->SetActive(false);
    view.clanInfoIcon->SetSprite(SpritesService::GetSprite(clan->Icon));
    // Switched both ways on each opening, since the player may have gained or lost the lead since
    // the last one.
    for (Button* edit : {&*view.switchTeamTypeButton, &*view.editLevelRequiredButton, &*view.editDescriptionButton})
        edit->SetActive(isLeader);

    // The handlers hold the service and not the clan read above, so a table that arrives while the
    // panel is open doesn't tie them to the old snapshot.
    view.rankUpButton->SetOnClick([this] { RankUp().Forget(); });
    view.leaveClanButton->SetOnClick([this] { LeaveClan().Forget(); });
    view.abilitiesClanButton->SetOnClick([this] { OpenAbilities(); });
    view.applicationsClanButton->SetOnClick([this] { ShowMembers(true); });
    view.clanMembersButton->SetOnClick([this] { ShowMembers(false); });
    view.chatButton->SetOnClick([this] { OpenChat(); });
    view.editDescriptionButton->SetOnClick([this] { EditDescription().Forget(); });
    view.editLevelRequiredButton->SetOnClick([this] { EditLevelRequired().Forget(); });
    view.switchTeamTypeButton->SetOnClick([this] { SwitchClanType().Forget(); });
    view.sendMessageButton->SetOnClick([this] { SendChatMessage().Forget(); });
    view.messageField->SetOnSubmit([this](const std::string&) { SendChatMessage().Forget(); });
    ShowMembers(false);
    // The chat gets its containers while its tab is still hidden, so the Chat button has only to
    // bring the tab forward.
    _chatService->OpenChat(Chat::ChatType::Clan, *view.messagesContainer, *view.messageScrollRect,
        *view.noMessagesContainer);
}

// Fills one shared container with either the members or the applicants, best rank first. The rows
// are built anew on each call, so calling it again is how the list follows a changed table.
void ClanService::ShowMembers(bool applications)
{
    const auto clan = GetMyClan();
    if (!clan)
        return;
    ClanView& view = *_view;
    const std::string self = _userService->User().hashUserId;
    view.ShowTab(*view.clanMembersContainer);
    // The chat tab hides this button row, so the other tabs have to bring it back.
    view.rankUpContainer->SetActive(true);
    view.clanMembersContent->DestroyChildren();
    // Both stay in the row, so that the officers can go back and forth; the one shown is marked.
    view.applicationsClanButton->SetActive(Has(clan->CoLeaders, self));
    view.applicationsClanButton->SetSelected(applications);
    view.clanMembersButton->SetSelected(!applications);

    const auto summary = [this](const std::string& id) {
        if (const auto found = _worldsService->GetPlayerMetadata(id))
            return *found;
        // Someone whose summary this world doesn't have: shown with the first avatar, as a new player looks.
        PlayerMetadata standIn;
        standIn.hashUserId = id;
        standIn.level = 1;
        standIn.avatarID = GameSprite::Avatar1;
        return standIn;
    };
    if (applications) {
        view.noApplicationsContainer->SetActive(clan->Applications.empty());
        for (const std::string& id : SortedByRank(clan->Applications))
            view.clanMembersContent->Add(Make<Widgets::ClanApplicationTileView>()).Initialize(summary(id), RankOf(id));
    } else {
        // The members share their container with the applicants, whose empty notice may still be
        // showing.
        view.noApplicationsContainer->SetActive(false);
        for (const std::string& id : SortedByRank(clan->Members))
            view.clanMembersContent->Add(Make<Widgets::ClanMemberView>())
                .Initialize(summary(id), clan, RankOf(id), self);
    }
    view.clanMembersScroll->SetOffset(0);
}

void ClanService::OpenAbilities()
{
    const auto clan = GetMyClan();
    // Calls made while another panel is showing, or after the clan is gone, must not switch tabs
    // behind it.
    if (!clan || !_view->clanInfoContainer->IsActive())
        return;
    ClanView& view = *_view;
    view.ShowTab(*view.clanAbilitiesContainer);
    // ShowTab marks the Abilities and Chat buttons only; these two share a container and are
    // marked by hand.
    view.clanMembersButton->SetSelected(false);
    view.applicationsClanButton->SetSelected(false);
    view.rankUpContainer->SetActive(true);
    const bool isLeader = clan->Leader == _userService->User().hashUserId;
    const int points = GetAbilityPoints(*clan);
    view.csPointsText->SetText(std::to_string(points));
    using enum ClanAbilityType;
    const std::pair<Widgets::ClanAbilityView*, ClanAbilityType> views[] = {{&*view.pvpDamageAbilityView, PVPDamage},
        {&*view.pvpHealthAbilityView, PVPHealth}, {&*view.pveDamageAbilityView, PVEDamage},
        {&*view.pveHealthAbilityView, PVEHealth}};
    // The four abilities draw on one pool of points, so they all get the same number.
    for (const auto& [ability, type] : views)
        ability->Initialize(clan->Abilities.LevelOf(type), Configuration.Ability(type), isLeader, points);
}

// The state names the account by its public id: the backend id opens the account's records, so it never leaves the
// game.
std::string ClanService::DiscordAuthorizationLink() const
{
    const auto& social = ServiceLocator::Get<Social::SocialService>().Configuration;
    // The configured address must have no query of its own, as the question mark is added here.
    // Values are encoded one by one, so that a character such as & or / inside them can't split
    // the query. The state joins hash id and server id with a colon before encoding: "abc" and
    // "42" travel as abc%3A42.
    return Configuration.DiscordAuthorizeUrl + "?response_type=code&client_id=" + PercentEncode(social.discordAppId) +
        "&redirect_uri=" + PercentEncode(social.DiscordLoginCallbackUrl) +
        "&scope=identify&state=" + PercentEncode(_userService->User().hashUserId + ":" + Configuration.DiscordServerId);
}

void ClanService::OpenDiscord() const
{
    Ports().device.OpenUrl(DiscordAuthorizationLink());
}

void ClanService::OpenChat()
{
    ClanView& view = *_view;
    view.ShowTab(*view.chatContainer);
    // The furthest offset there is, so that the tab opens at the end of the conversation.
    view.messageScrollRect->SetOffset(std::numeric_limits<float>::max());
    view.clanMembersButton->SetSelected(false);
    view.applicationsClanButton->SetSelected(false);
    // Ranking up is offered beside the members and the abilities, not beside the chat; ShowMembers
    // and OpenAbilities show it again.
    view.rankUpContainer->SetActive(false);
}

Task<> ClanService::SendChatMessage()
{
    std::string text = _view->messageField->GetText();
    // Emptied before the send is awaited: clearing afterwards would wipe out whatever the player
    // has typed in the meantime.
    _view->messageField->SetText("");
    co_await _chatService->Send(std::move(text));
}

void ClanService::ShowStarTooltip(int index)
{
    // Ends the countdown of a tooltip already showing, which would otherwise hide the new one too
    // early.
    _starTooltip.Renew();
    ClanView& view = *_view;
    // The difference is divided down to whole seconds, dropping the rest: 1999 becomes 1. A star
    // that runs out in between is shown as 0 and not as a negative time.
    const std::int64_t left = (GetStarEndTimestamp(index) - _worldTimeService->GetServerTimestamp()) / 1000;
    view.clanInfoStarTooltipTimerText->SetText(TimeFormatUtils::GetBadgeTimerFormat(std::max<std::int64_t>(left, 0)));
    // Just above the star that was tapped.
    Node& tooltip = *view.clanInfoStarTooltip;
    const Rect star = view.clanInfoStarsList.at(std::size_t(index))->ScreenRect();
    const Rect card = tooltip.Parent()->ScreenRect();
    const Vec2 at{star.x - card.x - 50, star.y - card.y - 70};
    // Opposite margins cancel out, so the tooltip moves without changing its size. With the star
    // at 300, 500 and the card at 100, 200, the offset is 150, 230.
    tooltip.EditPlacement().margin = {at.x, at.y, -at.x, -at.y};
    tooltip.SetActive(true);
    HideStarTooltip(_starTooltip.Token()).Forget();
}

Task<> ClanService::HideStarTooltip(CancellationToken token)
{
    co_await Delay(3, token);
    if (_view)
        _view->clanInfoStarTooltip->SetActive(false);
}

} // namespace Clans

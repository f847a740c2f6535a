#include "social/clans/ClanService.h"

#include "shell/links/SocialService.h"

#include "base/Ascii.h"
#include "base/TextFormat.h"
#include "engine/Runtime.h"
#include "framework/http/KGHttpService.h"
#include "framework/time/WorldTimeService.h"
#include "framework/utils/KGFormatUtils.h"
#include "framework/utils/TimeFormatUtils.h"
#include "platform/Device.h"
#include "platform/Keyboard.h"
#include "player/PlayerSignals.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/liveops/LiveOpsService.h"
#include "player/liveops/LiveOpsSignals.h"
#include "player/record/KGPlayer.h"
#include "player/record/ProfileNamespace.h"
#include "player/worlds/PlayerMetadata.h"
#include "player/worlds/WorldsService.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/levels/LevelNamespace.h"
#include "shell/links/SocialService.h"
#include "shell/tutorials/TutorialSignals.h"
#include "social/chat/ChatService.h"
#include "social/clans/ClanRequests.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/view/ClanView.h"
#include "social/clans/view/ClanWidgets.h"
#include "social/profanity/ProfanityService.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeService.h"
#include "ui/home/HomeSignals.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ReelScrollView.h"
#include "ui/loader/ScreenCover.h"
#include "ui/notifications/NotificationService.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Clans {
namespace {

constexpr std::string_view RankingDomain = "Leaderboard";
constexpr float ClanRowGap = 10;
const std::string SomethingWentWrong = "Something went wrong...";
const std::string Inappropriate = "Inappropriate language is not allowed";

// Digits only: no sign, no blanks inside.
std::optional<int> ParseWholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool Has(const std::vector<std::string>& list, std::string_view id)
{
    return std::ranges::find(list, id) != list.end();
}

} // namespace

// Who the player is, read when a flow begins, so that a world switch meanwhile shows in the answer.
struct ClanService::Identity {
    int world = 0;
    std::string userId;
    std::string hashId;
    int level = 1;
};

ClanService::ClanService() = default;

ClanService::ClanService(ClanView& view) : _view(view) {}

void ClanService::Initialize()
{
    Subscribe<HomeModeChangedSignal>(&ClanService::OnHomeModeChanged);
    Subscribe<PlayerLoggedInSignal>(&ClanService::OnPlayerLoggedIn);
    Subscribe<ClanBadgeSelectedSignal>(&ClanService::OnClanBadgeSelected);
    Subscribe<ClanAbilityUpgradeSignal>(&ClanService::UpgradeAbility);
    Subscribe<KickMemberClickedSignal>(&ClanService::KickPlayerFromClan);
    Subscribe<DemoteCoLeaderClickedSignal>(&ClanService::DemoteCoLeader);
    Subscribe<PromoteToLeaderClickedSignal>(&ClanService::ChangeLeader);
    Subscribe<PromoteToCoLeaderClickedSignal>(&ClanService::PromoteToCoLeader);
}

// --- The table

std::shared_ptr<const ClanData> ClanService::GetPlayerClanData(std::string_view hashId) const
{
    const std::string* name = _playersClanMap.Find(hashId);
    return name ? _clansMap.GetOr(*name) : nullptr;
}

std::shared_ptr<const ClanData> ClanService::GetMyClan() const
{
    return _userService->userData ? GetPlayerClanData(_userService->User().hashUserId) : nullptr;
}

int ClanService::GetClanRank(std::string_view clanName) const
{
    return _clanNameToRankMap.At(clanName);
}

std::shared_ptr<const ClanData> ClanService::GetClanByRank(int rank) const
{
    return _clansMap.At(_sortedClans.at(std::size_t(rank - 1)));
}

std::shared_ptr<const ClanData> ClanService::GetFilterClanByRank(int rank) const
{
    return _sortedClansByKey ? _clansMap.At(_sortedClansByKey->at(std::size_t(rank - 1))) : GetClanByRank(rank);
}

int ClanService::GetAmountOfFilteredClans() const
{
    return _sortedClansByKey ? int(_sortedClansByKey->size()) : GetAmountOfClans();
}

std::pair<int, std::int64_t> ClanService::CalculateClanLevel(std::int64_t exp) const
{
    const float base = float(Configuration.expBase);
    std::int64_t need = std::max<std::int64_t>(std::int64_t(base), 1);
    int level = 1;
    while (need < exp) {
        ++level;
        exp -= need;
        need = GetExpToLevelUp(level);
    }
    return {level, exp};
}

std::int64_t ClanService::GetExpToLevelUp(int level) const
{
    const float need = std::pow(float(level), Configuration.expFactor) * float(Configuration.expBase);
    return std::max<std::int64_t>(std::int64_t(need), 1);
}

int ClanService::GetActiveStars(std::string_view clanName) const
{
    return _clansMap.At(clanName)->CountActiveStars(_worldTimeService->GetServerTimestamp());
}

std::int64_t ClanService::GetStarEndTimestamp(int index) const
{
    const auto clan = GetMyClan();
    const std::int64_t now = _worldTimeService->GetServerTimestamp();
    std::vector<std::int64_t> active;
    if (clan)
        std::ranges::copy_if(clan->RanksTimestamp, std::back_inserter(active),
            [now](std::int64_t end) { return end > now; });
    return active.at(std::size_t(index));
}

int ClanService::GetAbilityPoints(const ClanData& clan) const
{
    int points = 5 * CalculateClanLevel(clan.XP).first;
    for (const ClanAbilityType type : ValuesOf<ClanAbilityType>())
        points += Configuration.Ability(type).Price * (1 - clan.Abilities.LevelOf(type));
    return points;
}

void ClanService::RefreshData(const ClanResponseData& response)
{
    _clansMap.clear();
    for (const auto& [name, clan] : response.Teams)
        _clansMap.Set(name, std::make_shared<const ClanData>(clan));
    _sortedClans = _clansMap.Keys();
    std::ranges::stable_sort(_sortedClans, std::greater{},
        [this](const std::string& name) { return _clansMap.At(name)->XP; });
    _clanNameToRankMap.clear();
    for (std::size_t index = 0; index < _sortedClans.size(); ++index)
        _clanNameToRankMap.Set(_sortedClans[index], int(index + 1));
    _playersClanMap = response.Players;
    if (_sortedClansByKey)
        std::erase_if(*_sortedClansByKey, [this](const std::string& name) { return !_clansMap.Contains(name); });
}

// --- Requests

ClanService::Identity ClanService::Me() const
{
    const auto& profile = Player()->GetNamespace<ProfileNamespace>();
    return {profile.Server(), profile.UserId(), _userService->User().hashUserId,
        Player()->GetNamespace<Levels::LevelNamespace>().Level()};
}

// An answer that comes after the player has left for another world belongs to that world, not to this one.
bool ClanService::IsStale(int world) const
{
    return !Player() || Player()->GetNamespace<ProfileNamespace>().Server() != world;
}

void ClanService::OnPlayerLoggedIn()
{
    RefreshData({});
    _sortedClansByKey.reset();
    FetchClans().Forget();
    _featureUnlockService->Register({.Name = "Clans",
        .Description = "Join or create a clan to team up with other players and grow stronger together.",
        .State = KGGameState::Lobby,
        .Sprite = GameSprite::ClanBadge,
        .Condition = Configuration.condition});
}

Task<> ClanService::FetchClans()
{
    _isAvailable = false;
    const int world = Player()->GetNamespace<ProfileNamespace>().Server();
    // An answer that can't be read is asked again, rather than taken for a world without clans.
    const ClanResponseData table =
        co_await _httpService->PostUntilRead<ClanResponseData>(GetClanRequest({.Server = world}));
    if (IsStale(world))
        co_return;
    RefreshData(table);
    _isAvailable = true;
}

namespace {

// The answer's text, or none when the post failed.
Task<std::optional<std::string>> TextOf(Task<PostResult> posting)
{
    PostResult result = co_await std::move(posting);
    co_return result.success ? std::optional(std::move(result.Result)) : std::nullopt;
}

Task<std::optional<std::string>> TextOf(Task<std::string> posting)
{
    co_return co_await std::move(posting);
}

} // namespace

Task<std::optional<ClanResponsePayload>> ClanService::Send(const IHttpRequest& request, Retry retry, int world,
    bool failedPostToast, std::function<void()> onPosted)
{
    // The request is read here, before anything waits.
    if (retry == Retry::UntilPosted)
        return Read(TextOf(_httpService->PostUntilSuccess(request)), world, failedPostToast, std::move(onPosted));
    return Read(TextOf(_httpService->Post(request)), world, failedPostToast, std::move(onPosted));
}

Task<std::optional<ClanResponsePayload>> ClanService::Read(Task<std::optional<std::string>> posting, int world,
    bool failedPostToast, std::function<void()> onPosted)
{
    const std::optional<std::string> answer = co_await std::move(posting);
    if (IsStale(world))
        co_return std::nullopt;
    if (!answer) {
        if (failedPostToast)
            _notificationService->NotifyMessage({SomethingWentWrong, ToastColor::Failure});
        co_return std::nullopt;
    }
    if (onPosted)
        onPosted();

    // What can't be read, or a success without its table, is a failure: it must neither charge nor wipe anything.
    std::optional<ClanResponsePayload> response = KGJsonConvert::TryDeserializeObject<ClanResponsePayload>(*answer);
    if (!response || (response->Status == ClanRequestStatusType::Success && !response->Data))
        response = ClanResponsePayload{.Status = ClanRequestStatusType::Failed, .Reason = SomethingWentWrong};
    if (response->Status == ClanRequestStatusType::Failed) {
        _notificationService->NotifyMessage({response->Reason, ToastColor::Failure});
        co_return std::nullopt;
    }
    RefreshData(*response->Data);
    co_return response;
}

void ClanService::Analytics(std::string action, JsonObject more)
{
    JsonObject properties{{"action", std::move(action)}};
    for (auto& [key, value] : more)
        properties[key] = std::move(value);
    _analyticsService->Send(AnalyticEvent::ClanAction, std::move(properties));
}

std::string ClanService::PlayerName(const std::string& hashId) const
{
    const auto metadata = _worldsService->GetPlayerMetadata(hashId);
    return metadata ? metadata->name : std::string();
}

Task<> ClanService::CreateClan()
{
    const Items::ItemState price = Configuration.createClanPrice;
    if (!price.ItCanBeUse()) {
        _notificationService->NotifyMessage({"Not have enough gems...", ToastColor::Failure});
        co_return;
    }
    const Identity me = Me();
    const std::string name = _view->createClanNameField->GetText();
    const std::string description = _view->createClanDescriptionField->GetText();
    const bool isOpen = _view->createClanIsOpenToggle->IsOn();
    const ScreenLoader loader("create_clan");
    const auto checked = co_await _profanityService->CensorProfanity(name + " " + description);
    if (IsStale(me.world))
        co_return;
    if (!checked.IsPassedProfanity) {
        _notificationService->NotifyMessage({Inappropriate, ToastColor::Failure});
        co_return;
    }
    const auto done = co_await Send(CreateClanRequest({me.world, name, description, std::string(NameOf(_selectedIcon)),
                                        _createLevelRequire, isOpen, me.userId, me.hashId}),
        Retry::Never, me.world, true);
    if (!done)
        co_return;
    Analytics("create_clan", {{"clan_name", name}});
    // Only now that the backend has founded it.
    price.Use();
    LoadSuitableScreen();
}

Task<> ClanService::JoinClan(std::string clanName, bool autoJoin)
{
    const Identity me = Me();
    const ScreenLoader loader("join_clan");
    const JoinClanRequestPayload payload{me.world, clanName, me.level, me.userId};
    const auto done = autoJoin ? co_await Send(JoinClanRequest(payload), Retry::Never, me.world)
                               : co_await Send(ApplyToClanRequest(payload), Retry::Never, me.world);
    if (!done)
        co_return;
    Analytics(autoJoin ? "join_clan" : "apply_to_clan", {{"clan_name", clanName}});
    LoadSuitableScreen();
}

Task<> ClanService::LeaveClan()
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader("leave_clan");
    const auto done = clan->Members.size() == 1
        ? co_await Send(DeleteClanRequest({me.world, clan->Name, me.userId}), Retry::Never, me.world)
        : co_await Send(LeaveClanRequest({me.world, me.userId}), Retry::Never, me.world);
    if (!done)
        co_return;
    Analytics("leave_clan", {{"clan_name", clan->Name}});
    LoadSuitableScreen();
}

Task<> ClanService::AcceptApplication(std::string targetUserId)
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader("accept_application");
    const auto done = co_await Send(AcceptClanApplicationRequest({me.world, clan->Name, me.userId, targetUserId}),
        Retry::Never, me.world);
    if (IsStale(me.world))
        co_return;
    if (done) {
        _notificationService->NotifyMessage({done->Reason, ToastColor::Success});
        Analytics("accept_application",
            {{"accepted_player_hash_id", targetUserId}, {"accepted_player_name", PlayerName(targetUserId)}});
    }
    if (const auto own = GetMyClan(); own && _view)
        _view->clanInfoCapacityText->SetText(fmt::format("{}/50", own->Members.size()));
}

Task<> ClanService::DeclineApplication(std::string targetUserId)
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader("decline_application");
    if (co_await Send(DeclineClanApplicationRequest({me.world, clan->Name, me.userId, targetUserId}), Retry::Never,
            me.world))
        Analytics("decline_application",
            {{"declined_player_hash_id", targetUserId}, {"declined_player_name", PlayerName(targetUserId)}});
}

Task<> ClanService::SendTarget(RequestID id, std::string source, std::string target, std::string action,
    std::string key)
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader(source);
    const ClanTargetRequestPayload payload{me.world, clan->Name, me.userId, target};
    std::optional<ClanResponsePayload> done;
    switch (id) {
    case RequestID::KickPlayerFromClan:
        done = co_await Send(KickPlayerFromClanRequest(payload), Retry::UntilPosted, me.world);
        break;
    case RequestID::PromoteToClanCoLeader:
        done = co_await Send(PromoteToClanCoLeaderRequest(payload), Retry::UntilPosted, me.world);
        break;
    case RequestID::PromoteToClanLeader:
        done = co_await Send(PromoteToClanLeaderRequest(payload), Retry::UntilPosted, me.world);
        break;
    default: done = co_await Send(DemoteClanCoLeaderRequest(payload), Retry::UntilPosted, me.world); break;
    }
    if (!done)
        co_return;
    Analytics(action, {{key + "_hash_id", target}, {key + "_name", PlayerName(target)}});
    LoadSuitableScreen();
}

Task<> ClanService::KickPlayerFromClan(std::string targetUserId)
{
    return SendTarget(RequestID::KickPlayerFromClan, "kick_player", std::move(targetUserId), "kick_player",
        "kicked_player");
}

Task<> ClanService::PromoteToCoLeader(std::string targetUserId)
{
    return SendTarget(RequestID::PromoteToClanCoLeader, "promote_player", std::move(targetUserId), "promote_co_leader",
        "new_co_leader");
}

Task<> ClanService::ChangeLeader(std::string targetUserId)
{
    return SendTarget(RequestID::PromoteToClanLeader, "promote_new_leader", std::move(targetUserId),
        "promote_new_leader", "new_leader");
}

Task<> ClanService::DemoteCoLeader(std::string targetUserId)
{
    return SendTarget(RequestID::DemoteClanCoLeader, "demote_player", std::move(targetUserId), "demote_co_leader",
        "demoted_co_leader");
}

// Paid first, and given back when the backend refuses.
Task<> ClanService::RankUp()
{
    const Items::ItemState price = Configuration.rankUpPrice;
    if (!price.ItCanBeUse()) {
        _notificationService->NotifyMessage({"Not enough gems!", ToastColor::Failure});
        co_return;
    }
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    price.Use();
    const int world = Me().world;
    const ScreenLoader loader("clan_rank_up");
    const auto done = co_await Send(RankUpClanRequest({world, clan->Name}), Retry::UntilPosted, world);
    if (IsStale(world))
        co_return;
    if (!done) {
        Items::ItemState::CreateItem(price.Type, std::abs(price.amount)).Use();
        co_return;
    }
    Analytics("rank_up");
    SignalBus::Get<ClanRankUpSignal>().Invoke();
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("ClanRankUp");
    LoadSuitableScreen();
}

Task<> ClanService::UpgradeAbility(ClanAbilityType type)
{
    Analytics("upgrade_ability", {{"ability_type", NameOf(type)}});
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader("upgrade_clan_ability");
    if (co_await Send(UpgradeClanAbilityRequest({me.world, clan->Name, me.userId, type, clan->Abilities.LevelOf(type)}),
            Retry::Never, me.world))
        OpenAbilities();
}

namespace {

// The keyboard's text once the player is done, or none.
Task<std::optional<std::string>> AskKeyboard(Platform::KeyboardRequest request)
{
    Platform::Keyboard& keyboard = Ports().keyboard;
    keyboard.Open(std::move(request));
    co_await WaitUntil([&keyboard] { return keyboard.Status() != Platform::KeyboardStatus::Open; });
    if (keyboard.Status() != Platform::KeyboardStatus::Done)
        co_return std::nullopt;
    co_return keyboard.Text();
}

} // namespace

// The edit is reported once the backend has it, whatever it answers.
Task<> ClanService::SendRequirements(std::string source, std::optional<std::string> description, int levelRequire,
    bool isOpen, std::string action, JsonObject more)
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const Identity me = Me();
    const ScreenLoader loader(source);
    const SetClanRequirementsRequest request(
        {me.world, clan->Name, std::move(description), me.userId, levelRequire, isOpen});
    const auto report = [this, action = std::move(action), more = std::move(more)] { Analytics(action, more); };
    if (co_await Send(request, Retry::Never, me.world, false, report))
        OpenClanInfo();
}

Task<> ClanService::EditDescription()
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const int world = Me().world;
    const auto text = co_await AskKeyboard(
        {.text = clan->Description, .type = Platform::KeyboardType::Default, .placeholder = "Edit Clan Description"});
    if (IsStale(world))
        co_return;
    if (text) {
        const ScreenLoader loader("edit_clan_description");
        const auto checked = co_await _profanityService->CensorProfanity(*text);
        if (IsStale(world))
            co_return;
        if (!checked.IsPassedProfanity) {
            _notificationService->NotifyMessage({Inappropriate, ToastColor::Failure});
        } else {
            co_await SendRequirements("edit_clan_description", *text, clan->LevelRequire, clan->IsOpen,
                "set_clan_description", {{"new_description", *text}});
        }
    }
    if (!IsStale(world) && _view->clanInfoContainer->IsActive())
        OpenClanInfo();
}

Task<> ClanService::EditLevelRequired()
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    const int world = Me().world;
    const auto text = co_await AskKeyboard({.text = std::to_string(clan->LevelRequire),
        .type = Platform::KeyboardType::NumberPad,
        .placeholder = "Edit Level Required"});
    const std::optional<int> level = text ? ParseWholeNumber(Ascii::Trim(*text)) : std::nullopt;
    if (IsStale(world) || !level || *level < 0)
        co_return;
    co_await SendRequirements("edit_clan_level_required", clan->Description, *level, clan->IsOpen,
        "set_clan_level_required", {{"new_level_require", *level}});
}

Task<> ClanService::SwitchClanType()
{
    const auto clan = GetMyClan();
    if (!clan)
        co_return;
    co_await SendRequirements("switch_clan_type", clan->Description, clan->LevelRequire, !clan->IsOpen, "set_clan_type",
        {{"new_clan_type", clan->IsOpen ? "Closed" : "Opened"}});
}

Task<> ClanService::AddClanXP(int xp)
{
    const auto clan = GetMyClan();
    if (!clan || !Player())
        co_return;
    const Identity me = Me();
    co_await _httpService->Post(AddClanXPRequest({me.world, clan->Name, me.userId, xp}));
    _analyticsService->Send(AnalyticEvent::ClanAction, {{"action", "added_clan_xp"}, {"clan_xp_added", xp}});
}

// --- The screen

Task<> ClanService::OpenClan()
{
    if (!KGConditionExtensions::IsConditionMet(Configuration.condition))
        co_return;
    FetchClans().Forget();
    ScreenTransition transition(TransitionScreenType::Clan);
    transition.hide.source = "Clan";
    co_await transition.Covered();
    co_await WaitUntil([this] { return _isAvailable; });
    _preparedThisOpening = false;
    _homeService->OpenScenario(HomeMode::Clan);
    _view->SetActive(true);
    LoadSuitableScreen();
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(Tutorials::TutorialId::Clan);
}

void ClanService::OnHomeModeChanged(HomeMode mode)
{
    if (mode != HomeMode::Clan && _view)
        _view->SetActive(false);
}

void ClanService::LoadSuitableScreen()
{
    if (!_view || !_view->IsActive())
        return;
    if (GetMyClan())
        OpenClanInfo();
    else
        OpenLeaderboard();
}

std::vector<std::string> ClanService::FindClans(std::string_view search) const
{
    const std::string wanted = Ascii::ToLower(Ascii::Trim(search));
    std::vector<std::string> found;
    for (const std::string& name : _sortedClans)
        if (Ascii::ToLower(name).find(wanted) != std::string::npos)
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
    _sortedClansByKey.reset();
    _view->createClanButton->SetOnClick([this] { OpenClanCreation(); });
}

void ClanService::SearchClan()
{
    _sortedClansByKey = FindClans(_view->enterClanName->GetText());
    kit::ReelScrollView& list = *_view->leaderboard;
    list.Reset();
    list.itemSize = Widgets::ClanTile::Height + ClanRowGap;
    list.totalNumberItem = GetAmountOfFilteredClans();
    list.rowTemplate = []() -> Element<kit::ReelBaseItem> { return Make<Widgets::ClanTile>(); };
    list.Setup(0, {}, nullptr, nullptr, nullptr, 0, GameSprite::None);
    _view->noClansFound->SetActive(GetAmountOfFilteredClans() == 0);
}

void ClanService::OpenClanCreation()
{
    _view->CloseAllContainers();
    _view->createClanContainer->SetActive(true);
    _view->createClanNameField->SetText("");
    _view->createClanDescriptionField->SetText("");
    _createLevelRequire = 1;
    _view->createClanRequireLevelText->SetText("1");
    const auto step = [this](int by) {
        _createLevelRequire = std::max(0, _createLevelRequire + by);
        _view->createClanRequireLevelText->SetText(std::to_string(_createLevelRequire));
    };
    _view->createClanIncreaseLevelRequirementButton->SetOnClick([step] { step(1); });
    _view->createClanDecreaseLevelRequirementButton->SetOnClick([step] { step(-1); });
    _view->createClanBackButton->SetOnClick([this] { OpenLeaderboard(); });

    _view->iconSelectionContent->DestroyChildren();
    bool first = true;
    for (const GameSprite badge : Configuration.ClanIcons) {
        _view->iconSelectionContent->Add(Make<Widgets::ClanBadgeSelectorView>()).Initialize(badge, first);
        first = false;
    }
    if (!Configuration.ClanIcons.empty())
        _selectedIcon = Configuration.ClanIcons.front();
    _view->purchaseClanButton->SetOnClick([this] { CreateClan().Forget(); });
    _view->createCostText->SetCurrency(Configuration.createClanPrice, 3);
}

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
    std::ranges::stable_sort(sorted, {}, [this](const std::string& id) {
        const int rank = RankOf(id);
        return rank > 0 ? rank : std::numeric_limits<int>::max();
    });
    return sorted;
}

bool ClanService::IsDataMissing(const ClanData& clan) const
{
    const auto missing = [this](const std::string& id) {
        return !_worldsService->GetPlayerMetadata(id) || RankOf(id) == 0;
    };
    return std::ranges::any_of(clan.Members, missing) || std::ranges::any_of(clan.Applications, missing);
}

// Asks once for the summaries and rankings of an opening: players who have none are then shown with stand-ins.
Task<> ClanService::PrepareData()
{
    _preparedThisOpening = true;
    const ScreenLoader loader("clan_prepare_data");
    SignalBus::Get<FetchPlayersMetadataSignal>().Invoke();
    SignalBus::Get<FetchLiveOpsSignal>().Invoke();
    co_await WaitUntil([this] { return _worldsService->GetAllPlayersMetadata().has_value(); });
    co_await WaitUntil([this] { return _liveOpsService->IsAvailable(); });
    LoadSuitableScreen();
}

void ClanService::OpenClanInfo()
{
    const auto clan = GetMyClan();
    if (!clan) {
        OpenLeaderboard();
        return;
    }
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
    view.clanInfoXPText->SetText(fmt::format("XP: <color=#74EBFB> {}/{} </color>", FormatCurrency(double(exp), 1),
        FormatCurrency(double(GetExpToLevelUp(level)), 1)));
    view.clanInfoCapacityText->SetText(fmt::format("{}/50", clan->Members.size()));
    view.clanInfoNameText->SetText(clan->Name);
    view.clanInfoDescriptionText->SetText(clan->Description);
    view.clanInfoRequireLevelText->SetText(
        fmt::format("Level Require: <color=#74EBFB> {} </color>", clan->LevelRequire));
    view.clanInfoTypeText->SetText(
        fmt::format("Clan Type: <color=#74EBFB> {} </color>", clan->IsOpen ? "Open" : "Closed"));

    view.clanDiscordButton->SetActive(Configuration.DiscordButtonEnable);
    view.clanDiscordButton->SetOnClick([this] { OpenDiscord(); });
    const int stars = GetActiveStars(clan->Name);
    for (int index = 0; index < int(view.clanInfoStarsList.size()); ++index) {
        Button& star = *view.clanInfoStarsList[std::size_t(index)];
        star.SetActive(index < stars);
        star.SetOnClick([this, index] { ShowStarTooltip(index); });
    }
    view.clanInfoStarTooltip->SetActive(false);
    view.clanInfoIcon->SetSprite(SpritesService::GetSprite(clan->Icon));
    for (Button* edit : {&*view.switchTeamTypeButton, &*view.editLevelRequiredButton, &*view.editDescriptionButton})
        edit->SetActive(isLeader);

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
    _chatService->OpenChat(Chat::ChatType::Clan, *view.messagesContainer, *view.messageScrollRect,
        *view.noMessagesContainer);
}

void ClanService::ShowMembers(bool applications)
{
    const auto clan = GetMyClan();
    if (!clan)
        return;
    ClanView& view = *_view;
    const std::string self = _userService->User().hashUserId;
    view.ShowTab(*view.clanMembersContainer);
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
    if (!clan || !_view->clanInfoContainer->IsActive())
        return;
    ClanView& view = *_view;
    view.ShowTab(*view.clanAbilitiesContainer);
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
    for (const auto& [ability, type] : views)
        ability->Initialize(clan->Abilities.LevelOf(type), Configuration.Ability(type), isLeader, points);
}

std::string ClanService::DiscordAuthorizationLink() const
{
    const auto& social = ServiceLocator::Get<Social::SocialService>().Configuration;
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
    view.messageScrollRect->SetOffset(std::numeric_limits<float>::max());
    view.clanMembersButton->SetSelected(false);
    view.applicationsClanButton->SetSelected(false);
    view.rankUpContainer->SetActive(false);
}

Task<> ClanService::SendChatMessage()
{
    std::string text = _view->messageField->GetText();
    _view->messageField->SetText("");
    co_await _chatService->Send(std::move(text));
}

void ClanService::ShowStarTooltip(int index)
{
    _starTooltip.Renew();
    ClanView& view = *_view;
    const std::int64_t left = (GetStarEndTimestamp(index) - _worldTimeService->GetServerTimestamp()) / 1000;
    view.clanInfoStarTooltipTimerText->SetText(TimeFormatUtils::GetBadgeTimerFormat(std::max<std::int64_t>(left, 0)));
    // Just above the star that was tapped.
    Node& tooltip = *view.clanInfoStarTooltip;
    const Rect star = view.clanInfoStarsList.at(std::size_t(index))->ScreenRect();
    const Rect card = tooltip.Parent()->ScreenRect();
    const Vec2 at{star.x - card.x - 50, star.y - card.y - 70};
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

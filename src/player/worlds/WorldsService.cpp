#include "player/worlds/WorldsService.h"

#include "base/Ascii.h"
#include "duels/DuelsNamespace.h"
#include "duels/DuelsService.h"
#include "engine/tasks/Take.h"
#include "engine/tasks/Worker.h"
#include "framework/http/KGHttpService.h"
#include "framework/signals/FrameworkSignals.h"
#include "framework/startup/GameManager.h"
#include "framework/time/WorldTimeService.h"
#include "player/accounts/UserService.h"
#include "player/record/ProfileNamespace.h"
#include "player/saving/KGPlayerService.h"
#include "player/saving/OfflineBufferService.h"
#include "player/saving/PlayerRequests.h"
#include "player/worlds/PlayerMetadata.h"
#include "player/worlds/view/WorldsView.h"
#include "progression/levels/LevelNamespace.h"
#include "social/clans/ClanService.h"
#include "ui/loader/ScreenCover.h"
#include "ui/notifications/NotificationService.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/PopUpSignals.h"
#include "ui/popups/view/NoticePopUp.h"
#include "ui/screens/ScreenService.h"

namespace KGInfrastructure {
namespace {

// So many answers in a row that are whole but no record of this world mean that the stored one is damaged.
constexpr int DamagedRecordAnswers = 3;

constexpr double SecondsBeforeAskingAgain = 2;

struct GetPlayersMetadataPayload {
    int Server = 0;

    RECORD(GetPlayersMetadataPayload, FIELD(Server));
};
using GetPlayersMetadataRequest = KGHttpRequest<RequestID::GetPlayersMetadata, GetPlayersMetadataPayload>;

int WorldOf(const KGPlayer& player)
{
    return player.GetNamespace<ProfileNamespace>().Server();
}

struct ReadSummaries {
    std::shared_ptr<WorldPlayersData> players;
    int refused = 0;
    std::string firstReason;
};

// Each summary is read on its own: one that another client wrote in a form of its own, say a level of 2.5, is left
// out, and the others are kept. Throws JsonError for an answer that is no JSON, or has no map of summaries.
ReadSummaries ReadPlayers(std::string_view answer)
{
    const Json json = Json::Parse(answer);
    const Json* data = nullptr;
    if (json.IsObject())
        for (const auto& [key, value] : json.AsObject())
            if (Ascii::EqualsIgnoringCase(key, "data"))
                data = &value;
    ReadSummaries read{.players = std::make_shared<WorldPlayersData>()};
    if (!data || data->IsNull())
        return read;
    if (!data->IsObject())
        throw JsonError("data: the summaries are no map");
    auto& summaries = read.players->data.emplace();
    for (const auto& [hashId, summary] : data->AsObject()) {
        if (summary.IsNull())
            continue;
        try {
            summaries.Set(hashId, std::make_shared<PlayerMetadata>(ReadJson<PlayerMetadata>(summary)));
        } catch (const JsonError& error) {
            if (read.refused++ == 0)
                read.firstReason = fmt::format("data.{}: {}", hashId, error.what());
        }
    }
    return read;
}

} // namespace

WorldsService::WorldsService(WorldsView& view) : _view(view) {}

void WorldsService::Initialize()
{
    Subscribe<FetchPlayersMetadataSignal>(&WorldsService::FetchWorldsPlayers);
    Subscribe<GameStartSignal>(&WorldsService::Open);
    Subscribe<WorldTileSelectedSignal>(&WorldsService::SelectWorld);
    Subscribe<PlayerLoggedInSignal>(&WorldsService::FetchWorldsPlayers);
    Subscribe<PopUpOpenedSignal>(&WorldsService::CountPopUp);
}

// --- Choosing a world

void WorldsService::Open()
{
    GameManager::Instance().GameState = KGGameState::Auth;
    _screenService->OpenScreen(ScreenID::WorldsSelectionScreen, true);
    _view->Reset({.openList = [this] { OpenWorldsList(); }, .enter = [this] { EnterWorld().Forget(); }});
    SignalBus::Get<WorldTileSelectedSignal>().Invoke({_userService->User().lastPlayedWorldNumber});
    SignalBus::Get<WorldsScreenOpenedSignal>().Invoke();
}

// The pop-ups that must be shown come first, since a reward is granted as its pop-up shows: after the switch it would
// find no player, or the next world's. One that comes while the record is saved is shown too, and the record is saved
// again. The others go with the player. The loader stays until the worlds screen is up: a screen still coming in would
// otherwise swallow it, and leave the game on a feature's screen without a player.
Task<> WorldsService::SwitchWorld()
{
    // A duel, or its entry behind the transition, would have the record pulled from under it: no world is left then.
    if (const auto* duels = ServiceLocator::Find<Duels::DuelsService>();
        duels && (duels->Duel() || !duels->IsAvailable()))
        co_return;
    std::optional<ScreenLoader> loader;
    for (int opened = -1; opened != _popUpsOpened || _popUpService->HasUnshownMustBeShown();) {
        loader.reset();
        co_await WaitUntil([this] { return !_popUpService->HasUnshownMustBeShown(); });
        loader.emplace("switch_server");
        opened = _popUpsOpened;
        co_await _playerService->AsyncSave("switch_server");
        co_await WaitUntil([this] { return !_screenService->IsSwitching(); });
    }
    _playerService->Player.reset();
    _popUpService->Clear();
    Open();
    co_await WaitUntil([this] { return !_screenService->IsSwitching(); });
}

void WorldsService::CountPopUp()
{
    ++_popUpsOpened;
}

void WorldsService::OpenWorldsList()
{
    std::vector<WorldEntry> entries;
    for (int world = 1; world <= Configuration.worlds; ++world) {
        const std::string* name = PlayerNameOn(world);
        entries.push_back({.number = world,
            .description = fmt::format("Adventure S{} {}", world, name ? "(" + *name + ")" : ""),
            .isActive = world == _currentWorldSelectedNumber,
            .status = Configuration.StatusOf(world)});
    }
    _view->ShowList(entries);
}

// Nothing of an earlier selection may outlast it: a stale record that became current would erase later progress.
void WorldsService::SelectWorld(const WorldTileSelectedSignalPayload& payload)
{
    if (payload.WorldNumber < 1 || payload.WorldNumber > Configuration.worlds)
        payload.WorldNumber = Configuration.worlds;
    Server = _currentWorldSelectedNumber = payload.WorldNumber;
    _loading.Renew();
    _tempPlayer.reset();
    _isUnreadable = false;
    ForgetPlayers();

    const std::string* name = PlayerNameOn(Server);
    _view->ShowSelected(fmt::format("Adventure S{}{}", Server, name ? " (" + *name + ")" : ""));
    if (name)
        Load().Forget();
}

const std::string* WorldsService::PlayerNameOn(int world) const
{
    return _userService->User().playerNameByWorldNumberMap.Find(world);
}

// --- Entering it

// A record that the backend sends whole, again and again, but that can't be read is damaged where it is stored: the
// player hears of it instead of waiting for good. Anything else that is not a record may pass, and is asked again.
Task<> WorldsService::Load()
{
    const int server = Server;
    const CancellationToken token = _loading.Token();
    _isUnreadable = false;
    co_await _offlineBufferService->WaitForRepost().WithCancellation(token);
    auto damaged = std::make_shared<int>(0);
    const std::string answer = co_await _httpService->PostUntilAccepted(
        LoadPlayerDataRequest({.UserID = _userService->User().id, .Server = server}),
        [server, damaged](const std::string& text) {
            const auto player = KGJsonConvert::TryDeserializeObject<std::shared_ptr<KGPlayer>>(text);
            if (player && *player && WorldOf(**player) == server)
                return true;
            const auto json = Json::TryParse(text);
            *damaged = json && json->IsObject() ? *damaged + 1 : 0;
            return *damaged >= DamagedRecordAnswers;
        },
        token);
    auto player = KGJsonConvert::TryDeserializeObject<std::shared_ptr<KGPlayer>>(answer);
    if (player && *player && WorldOf(**player) == server)
        _tempPlayer = *std::move(player);
    else
        _isUnreadable = true;
}

Task<> WorldsService::EnterWorld()
{
    const ScreenTransition transition(TransitionScreenType::EnterServer);
    const int server = _currentWorldSelectedNumber;
    {
        _view->SetEntering(true);
        const ScopeGuard entered([view = _view] {
            if (view)
                view->SetEntering(false);
        });
        if (PlayerNameOn(server) || co_await CreatePlayer(server))
            co_await StartPlay(server);
    }
    co_await transition.Covered();
    if (Player())
        SignalBus::Get<PlayerLoggedInSignal>().Invoke();
}

Task<bool> WorldsService::CreatePlayer(int server)
{
    const std::string answer = co_await _httpService->PostUntilSuccess(CreatePlayerRequest({
        .UserId = _userService->User().id,
        .Server = server,
        .ServerTimestamp = _worldTimeService->GetServerTimestamp(),
        .CreatedDate = _worldTimeService->GetCurrentData(),
    }));
    const auto created = KGJsonConvert::DeserializeObject<CreatePlayerResponsePayload>(answer);
    if (created.Status != KGRequestStatus::Succeed || !created.Data || WorldOf(*created.Data) != server) {
        _notificationService->NotifyMessage({"Something went wrong...", ToastColor::Failure});
        co_return false;
    }
    _userService->User().playerNameByWorldNumberMap[server] = created.Data->GetNamespace<ProfileNamespace>().Name();
    _tempPlayer = created.Data;
    co_await _userService->SaveUserData();
    co_return true;
}

Task<> WorldsService::StartPlay(int server)
{
    if (_isUnreadable) {
        // Another try, now that the player asks for one.
        _loading.Renew();
        Load().Forget();
    }
    co_await WaitUntil([this] { return _tempPlayer != nullptr || _isUnreadable; }, _loading.Token());
    if (!_tempPlayer) {
        _popUpService->Open<NoticePopUp>(NoticePopUpArgs{"Player can't be read",
            fmt::format("Your player on Adventure S{} could not be read. It stays on the server as it is, and nothing "
                        "has been changed; try again later, or play on another world.",
                server)});
        co_return;
    }
    _playerService->Player = std::exchange(_tempPlayer, nullptr);

    UserData& account = _userService->User();
    account.lastPlayedWorldNumber = server;
    ++account.totalSessions;
    _userService->SaveUserData().Forget();
    _playerService->InvokeAllPlayerData();
}

// --- Its players. A crowded world's summaries take many frames to read, and even to free, so a worker does both.

// An answer that cannot be read is asked for again, as one that never came is: the clan screen, for one, waits for
// the summaries under the busy indicator.
Task<> WorldsService::FetchWorldsPlayers()
{
    ForgetPlayers();
    const CancellationToken token = _fetchingPlayers.Token();
    for (;;) {
        std::string answer =
            co_await Take(_httpService->PostUntilSuccess(GetPlayersMetadataRequest({.Server = Server}), token));
        try {
            ReadSummaries read = co_await RunOnWorker([answer = std::move(answer)] {
                return ReadPlayers(answer);
            }).WithCancellation(token);
            _worldPlayersData = std::move(read.players);
            if (read.refused > 0)
                SignalBus::Get<ErrorSignal>().Invoke({"WorldsService", "FetchWorldsPlayers",
                    fmt::format("{} summaries left out; the first: {}", read.refused, read.firstReason)});
            co_return;
        } catch (const JsonError& error) {
            SignalBus::Get<ErrorSignal>().Invoke({"WorldsService", "FetchWorldsPlayers", error.what()});
        }
        co_await Delay(SecondsBeforeAskingAgain, token);
    }
}

void WorldsService::ForgetPlayers()
{
    _fetchingPlayers.Renew();
    FreeOnWorker(std::move(_worldPlayersData));
}

std::shared_ptr<const WorldPlayersData> WorldsService::KnownPlayers() const
{
    return _worldPlayersData && _worldPlayersData->data ? _worldPlayersData : nullptr;
}

std::optional<std::vector<std::shared_ptr<PlayerMetadata>>> WorldsService::GetAllPlayersMetadata() const
{
    const auto players = KnownPlayers();
    return players ? std::optional(players->data->Values()) : std::nullopt;
}

std::shared_ptr<PlayerMetadata> WorldsService::GetPlayerMetadata(std::string_view hashUserId) const
{
    const auto players = KnownPlayers();
    const auto summary = players ? players->data->GetOr(hashUserId) : nullptr;
    if (!summary)
        return nullptr;
    summary->clanData = _clanService->GetPlayerClanData(summary->hashUserId);
    if (Player() && summary->hashUserId == _userService->User().hashUserId)
        RefreshFromRecord(*summary);
    return summary;
}

void WorldsService::RefreshFromRecord(PlayerMetadata& own) const
{
    const auto& profile = Player()->GetNamespace<ProfileNamespace>();
    own.name = profile.Name();
    own.avatarID = profile.AvatarId();
    own.frameID = profile.FrameId();
    own.frameType = profile.AvatarFrameType();
    own.level = Player()->GetNamespace<Levels::LevelNamespace>().Level();
    own.progress = Player()->GetNamespace<Duels::DuelsNamespace>().Progression.Progress;
}

} // namespace KGInfrastructure

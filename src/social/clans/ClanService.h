#pragma once

#include "base/OrderedMap.h"
#include "framework/http/RequestID.h"
#include "framework/services/KGService.h"
#include "social/clans/ClanConfiguration.h"
#include "ui/home/HomeMode.h"

namespace KGInfrastructure {
class AnalyticsService;
class FeatureUnlockService;
class HomeService;
class IHttpRequest;
class LiveOpsService;
class NotificationService;
class UserService;
class WorldsService;
class WorldTimeService;
struct PlayerMetadata;
} // namespace KGInfrastructure

namespace Chat {
class ChatService;
}

namespace Profanity {
class ProfanityService;
}

namespace Clans {

class ClanView;

// The clans of the current world, and who is in which, as the backend last sent them; every clan action of the
// player, as one request each; and the clan tab of the home screen.
class ClanService : public KGService<ClanConfiguration> {
public:
    // Without a view, for tests of the model.
    ClanService();
    explicit ClanService(ClanView& view);

    void Initialize() override;

    // --- The table. None of these sends a request.

    // Null for a player without a clan, and for everyone until the table of clans has arrived.
    std::shared_ptr<const ClanData> GetPlayerClanData(std::string_view hashId) const;
    std::shared_ptr<const ClanData> GetMyClan() const;

    // Ranks count from 1, by experience. Each throws for a name or a rank outside the table.
    int GetClanRank(std::string_view clanName) const;
    std::shared_ptr<const ClanData> GetClanByRank(int rank) const;
    // Within the search of the clan list while there is one.
    std::shared_ptr<const ClanData> GetFilterClanByRank(int rank) const;
    int GetAmountOfClans() const { return int(_sortedClans.size()); }
    int GetAmountOfFilteredClans() const;

    // The level, and the experience gathered inside it. Each level needs at least 1.
    std::pair<int, std::int64_t> CalculateClanLevel(std::int64_t exp) const;
    std::int64_t GetExpToLevelUp(int level) const;

    // The stars whose end is still ahead, and the end of the own clan's star of that index among them.
    int GetActiveStars(std::string_view clanName) const;
    std::int64_t GetStarEndTimestamp(int index) const;

    // What the abilities panel offers: 5 a level, less what the levels above 1 have cost.
    int GetAbilityPoints(const ClanData& clan) const;

    void RefreshData(const ClanResponseData& response);
    bool IsAvailable() const { return _isAvailable; }

    // --- The flows, each as one request.

    Task<> FetchClans();
    Task<> OpenClan();
    Task<> CreateClan();
    Task<> JoinClan(std::string clanName, bool autoJoin);
    Task<> LeaveClan();
    Task<> AcceptApplication(std::string targetUserId);
    Task<> DeclineApplication(std::string targetUserId);
    Task<> KickPlayerFromClan(std::string targetUserId);
    Task<> PromoteToCoLeader(std::string targetUserId);
    Task<> ChangeLeader(std::string targetUserId);
    Task<> DemoteCoLeader(std::string targetUserId);
    Task<> RankUp();
    Task<> UpgradeAbility(ClanAbilityType type);
    Task<> EditDescription();
    Task<> EditLevelRequired();
    Task<> SwitchClanType();

    // Gives the player's clan experience, if there is one. It shows after the next fetch.
    Task<> AddClanXP(int xp);

    // --- The screen.

    void LoadSuitableScreen();
    void OpenLeaderboard();
    void SearchClan();
    void OpenClanCreation();
    void OpenClanInfo();
    void ShowMembers(bool applications);
    void OpenAbilities();
    void OpenChat();

    // The outside chat service's authorization page, which links the player's account there. The state names the
    // account by its public hash id: its id is what the backend knows it by, and goes to no outside service.
    std::string DiscordAuthorizationLink() const;
    void OpenDiscord() const;

private:
    // Who the player is, read when a flow begins, so that a world switch meanwhile shows in the answer.
    struct Identity {
        int world = 0;
        std::string userId;
        std::string hashId;
        int level = 1;
    };
    enum class Retry { Never, UntilPosted };

    void OnPlayerLoggedIn();
    void OnWorldLeft();
    void OnHomeModeChanged(HomeMode mode);
    void OnClanBadgeSelected(GameSprite badge) { _selectedIcon = badge; }

    Identity Me() const;
    bool IsStale(int world) const;
    int RankOf(const std::string& hashId) const;
    std::vector<std::string> SortedByRank(const std::vector<std::string>& hashIds) const;
    std::string PlayerName(const std::string& hashId) const;
    std::vector<std::string> FindClans(std::string_view search) const;
    bool IsDataMissing(const ClanData& clan) const;
    Task<> PrepareData();
    void ShowStarTooltip(int index);
    Task<> HideStarTooltip(CancellationToken token);
    Task<> SendChatMessage();

    // Posts, reads the answer and stores its table. Null when the post failed, the answer was for another world, or
    // was not a readable success; a refusal has then been shown.
    // onPosted runs once the backend has the request, before its answer is read.
    Task<std::optional<ClanResponsePayload>> Send(const IHttpRequest& request, Retry retry, int world,
        bool failedPostToast = false, std::function<void()> onPosted = {});
    Task<std::optional<ClanResponsePayload>> Read(Task<std::optional<std::string>> posting, int world,
        bool failedPostToast, std::function<void()> onPosted);
    Task<> SendTarget(RequestID id, std::string source, std::string target, std::string action, std::string key);
    Task<> SendRequirements(std::string source, std::optional<std::string> description, int levelRequire, bool isOpen,
        std::string action, JsonObject more);
    void Analytics(std::string action, JsonObject more = {});

    Injected<UserService> _userService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<WorldsService> _worldsService{this};
    Injected<LiveOpsService> _liveOpsService{this};
    Injected<HomeService> _homeService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<Profanity::ProfanityService> _profanityService{this};
    Injected<Chat::ChatService> _chatService{this};
    Ref<ClanView> _view;

    OrderedMap<std::string, std::string> _playersClanMap; // The clan's name, by hash id.
    OrderedMap<std::string, std::shared_ptr<const ClanData>> _clansMap;
    std::vector<std::string> _sortedClans; // By experience, most first.
    OrderedMap<std::string, int> _clanNameToRankMap;
    std::optional<std::vector<std::string>> _sortedClansByKey; // The search's result.
    bool _isAvailable = false;

    GameSprite _selectedIcon = GameSprite::ClanBadge1;
    int _createLevelRequire = 1;
    bool _preparedThisOpening = false;
    CancellationSource _opening; // Renewed as the clan tab or the world is left.
    CancellationSource _starTooltip;
};

} // namespace Clans

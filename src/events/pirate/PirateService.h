#pragma once

#include "events/pirate/PirateConfiguration.h"
#include "events/pirate/PirateNamespace.h"
#include "events/pirate/PirateProductType.h"
#include "events/pirate/PirateSignals.h"
#include "framework/services/KGService.h"
#include "player/realtime/RealtimeDatabase.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class FirebaseService;
class NotificationService;
class ScreenService;
class WorldTimeService;
class WorldsService;
struct PlayerMetadata;
} // namespace KGInfrastructure

namespace Pirate {

class PirateView;

// Pirate flags, a count per player that the world shares through the realtime database; the adventures, store,
// boosts and the raid ranking around them; and the pirate screen. Only the screen and its upgrade tab are in play:
// the rest is ready for the day that the game hands out flags.
class PirateService : public KGService<PirateConfiguration, PirateNamespace> {
public:
    static constexpr std::int64_t FlagsPerPoint = 100;
    static constexpr std::int64_t BoostMilliseconds = 86'400'000;

    explicit PirateService(PirateView& view);

    // The four tabs of the screen. The first also opens the screen.
    Task<> OpenPirate();
    Task<> OpenRaid();
    Task<> OpenStore();
    Task<> OpenUpgrade();

    // Buys attack points (or defence points) at 100 flags each. A count below 1 buys nothing.
    Task<> UpgradePirateDamageAndDefesne(bool damage, std::int64_t count);

    // Sorts the world's players by flags, then by progress, into the raid ranking.
    Task<> GetPlayersByRanking();

    // Rank 1 is the first. Null past either end.
    std::shared_ptr<PlayerMetadata> GetPlayerByRank(int rank) const;
    int RankingSize() const { return int(_currentRanking.size()); }

    // 0 for a player that the database has not told of.
    std::int64_t GetPlayerFlag(const std::string& hashUserId) const;

    // --- Ready, but nothing in the game calls them yet.

    // Makes the references and listens; registers the badge.
    void OnPlayerLoggedIn();
    void Tick(std::int64_t timestamp);
    void OnPirateAdventureStarted(int id);
    void OnPirateAdventureClaimed(int id);
    void OnPirateAdventureCanceled(int id);
    Task<> PurchasePirateStoreItem(PirateStoreItemPurchasedClickedPayload payload);
    Task<> UsePirateFlag(std::int64_t amount);
    void BuyProduct(PirateProductType productType);

    // Sets a player's flags from outside, for tests of the raid: `flags` more (never below 0), or 0 with `resetAll`.
    static Task<> BotFlag(std::string userId, int server, int flags, bool resetAll);

private:
    void OnFlagChanged(const DatabaseEvent& event);
    void OnPlayersFlagChanged(const DatabaseEvent& event);

    // The player's own node, made when first needed. Throws for a user id that is no single key.
    DatabaseReference FlagReference();
    DatabaseReference WorldFlagsReference() const;

    // Adds `change` to the own flags, which must not fall below zero. True when it was stored.
    Task<bool> ChangeFlags(std::int64_t change);
    void ShowNotEnoughFlags() const;
    Task<> ShowRaid();
    void ShowWorkers();
    void ShowBoosts(std::int64_t now);
    bool HasCompletedAdventure() const;
    const PirateAdventureConfigData* FindAdventure(int id) const;

    Injected<BadgeService> _badgeService{this};
    Injected<FirebaseService> _firebaseService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<ScreenService> _screenService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    Injected<WorldsService> _worldsService{this};

    Ref<PirateView> _view;
    BadgeSlot _badge;
    DatabaseReference _flagRef;
    DatabaseReference _playerFlagsRef;
    DatabaseSubscription _flagListener;
    DatabaseSubscription _playersFlagListener;
    std::optional<OrderedMap<std::string, std::int64_t>> _playersFlagMap;
    std::vector<std::shared_ptr<PlayerMetadata>> _currentRanking;
};

} // namespace Pirate

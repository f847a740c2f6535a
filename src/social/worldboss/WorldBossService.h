#pragma once

#include "duels/DuelOwnerData.h"
#include "framework/services/KGService.h"
#include "framework/time/KGDate.h"
#include "items/eggs/EggInfo.h"
#include "social/worldboss/WorldBossNamespace.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class FeatureUnlockService;
class LiveOpsService;
class NotificationService;
class PopUpService;
class WorldTimeService;
} // namespace KGInfrastructure

namespace WorldBoss {

struct WorldBossTotalDamageDealtPayload {
    int Amount = 0;
};
struct WorldBossTotalDamageDealtSignal : Signal<WorldBossTotalDamageDealtPayload> {};
struct WorldBossEnteredSignal : Signal<> {};

struct WorldBossConfiguration : Configuration {
    bool IsActive = false; // Without it there is no badge, no countdown and no unlock note.
    KGDate EndDate; // At its first moment, in UTC. The backend moves it on from event to event.
    // The boss's side, whose health is the whole world's to take, and the egg that stands for it on the board.
    Duels::DuelOwnerData EnemyOwnerData;
    Eggs::EggInfo BossData;
    KGBadgeData BadgeData;

    RECORD(WorldBossConfiguration, REMOTE_FIELD(IsActive), REMOTE_FIELD(EndDate), REMOTE_FIELD(EnemyOwnerData),
        REMOTE_FIELD(BossData), REMOTE_FIELD(BadgeData));
};

// The boss that a whole world fights: each player's duels against it add their damage to the world's score, and the
// boss has what its health leaves of the world's total.
class WorldBossService : public KGService<WorldBossConfiguration, WorldBossNamespace> {
public:
    static constexpr const char* Domain = "WorldBoss";

    void Initialize() override;

    void OpenEntrancePopUp();

    // Spends a ticket and goes into the duel, or shows that the boss is beaten. A second call while one runs, or a
    // call without a ticket, does nothing but say so.
    Task<> EnterWorldBoss();

    // The damage of one fight. What a score can't hold is cut off.
    void AddScore(double damage);

    // The world's damage, which may well exceed what one score holds.
    static std::int64_t TotalDamage(const OrderedMap<std::string, int>& scores);

private:
    void Tick();
    void OnPlayerLoggedIn();

    Injected<BadgeService> _badgeService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<LiveOpsService> _liveOpsService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<PopUpService> _popUpService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    BadgeSlot _badge;
    AnyTask _entering;
    bool _isAvailable = true;
};

} // namespace WorldBoss

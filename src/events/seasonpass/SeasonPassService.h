#pragma once

#include "events/seasonpass/SeasonPassConfiguration.h"
#include "events/seasonpass/SeasonPassNamespace.h"
#include "framework/services/KGService.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class AnalyticsService;
class FeatureUnlockService;
class HomeService;
class ScreenService;
} // namespace KGInfrastructure

namespace SeasonPass {

class SeasonPassView;

// The ladder of tiers that the player climbs with tickets during a season, and its screen. Every tier has a free
// reward, and a gold one for players with the gold pass. When a season ends, the next starts from its first tier.
class SeasonPassService : public KGService<SeasonPassConfiguration, SeasonPassNamespace> {
public:
    // The key of a season's end time among the player's local events.
    static std::string SeasonKey(int season);

    explicit SeasonPassService(SeasonPassView& view);

    void Initialize() override;

    // Completes as many tiers as the tickets pay for.
    void RefreshState();

    // The season clock: starts a season when it is first seen, shows the time left, and rolls an ended one over.
    void Tick(std::int64_t timestamp);

    bool IsAnyAvailableToCollect() const;

    // The claimability of one tier's rewards.
    bool IsCollected(const SeasonPassTileInfo& tier, bool gold) const;
    bool IsAvailableToCollect(const SeasonPassTileInfo& tier, bool gold) const;

    // Grants one reward of a reached tier, once. False when it is not available.
    bool Claim(const SeasonPassTileInfo& tier, bool gold);

    // Fire and forget.
    void OpenSeasonPass();

    // Draws the tiles again, if the screen was ever opened.
    void Fetch(int totalTickets);
    void ClaimAllRewards();

private:
    Task<> OpenSeasonPassAsync();
    void OnPlayerLoggedIn();
    void OnClaimed();
    void OnItemUsed(const Items::ItemState& item);
    void RollOver();
    void ShowStatus();

    Injected<AnalyticsService> _analyticsService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<ScreenService> _screenService{this};
    Injected<HomeService> _homeService{this};
    Ref<SeasonPassView> _view;
    BadgeSlot _badge;
};

} // namespace SeasonPass

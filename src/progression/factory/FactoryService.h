#pragma once

#include "framework/services/KGService.h"
#include "progression/factory/FactoryConfiguration.h"
#include "progression/factory/FactoryNamespace.h"

namespace KGInfrastructure {
class AnalyticsService;
class WorldTimeService;
} // namespace KGInfrastructure

namespace Factory {

class FactoryView;

// The factory: tiles that are bought once and then yield their reward every so many seconds, claimed by hand.
//
// It is closed. It listens to nothing, its button leads nowhere, and no path in the game shows its screen, so only
// the player's factory data lives on, loaded and saved with the rest of the record, for the day it opens. The rules
// below hold for whoever does show the screen (the playtest can).
class FactoryService : public KGService<FactoryConfiguration, FactoryNamespace> {
public:
    explicit FactoryService(FactoryView& view);

    void Initialize() override {}
    void Deinitialize() override {}

    // The action of the factory's button, which does nothing while the factory is closed.
    void OpenFactory() {}

    // Fills the screen afresh, scrolled to the top: a heading for each kind of reward, and every tile under its own.
    void BuildScreen();

    // The player's record of a bought tile, or null.
    FactoryTilePlayerData* FindBought(int id) const;
    FactoryTileStatus GetStatus(const FactoryTileData& tile) const;

    // Bought, and its yield is ready.
    bool CanClaim(const FactoryTileData& tile, std::int64_t now) const;

    // Pays for an available tile and starts its first yield. False, changing nothing, for any other.
    bool Buy(const FactoryTileData& tile, std::int64_t now);

    // Grants a ready yield and starts the next one from now: the time that it stood ready is not carried over. False,
    // changing nothing, when nothing is ready.
    bool Claim(const FactoryTileData& tile, std::int64_t now);
    void ClaimAll(std::int64_t now);

    // Whether the player wants the red dot when the tile's yield is ready. Nothing for a tile that is not bought.
    void SetRedMark(int id, bool isOn);

    // Keeps the screen's lock, red dot, claim-all button and total up to date.
    void Tick(std::int64_t now);

private:
    void Update() override;

    Injected<AnalyticsService> _analyticsService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    Ref<FactoryView> _view;
};

} // namespace Factory

#pragma once

#include "framework/services/KGService.h"
#include "items/eggs/CollectionConfiguration.h"
#include "items/eggs/CollectionNamespace.h"

namespace KGInfrastructure {
class AnalyticsService;
}

namespace Eggs {

// The catalogue, the player's eggs, and the bonuses that they give to the combat stats.
//
// The catalogue may change under a saved player. An egg that is new to it is added locked; one that it has lost stays
// in the record, in case it returns, and is passed over.
class CollectionService : public KGService<CollectionConfiguration, CollectionNamespace> {
public:
    void Initialize() override;

    // These throw for an egg that the catalogue lacks.
    const EggConfig& GetEggConfig(int id) const { return Configuration.gameEggsByIdMap.At(id); }
    int GetEggIdByName(std::string_view name, EggConfig& eggConfig) const;

    // The egg in a slot. Null for an empty slot, and for an egg that the catalogue has lost.
    const EggInfo* GetEggIn(const EggSlot& slot) const;

    // Copies of the team's eggs, in slot order. An egg that fills two slots is there twice.
    std::vector<EggInfo> GetTeam() const;

    // For a locked egg as for an unlocked one.
    void ClaimShard(int id, int amount);

    // The bonuses of all unlocked eggs, and of the team. An entry is a product of factors for the damage, health and
    // drop types, and a sum of percentage points for the three chances. A type that no egg gives has none.
    using Bonuses = OrderedMap<Effects::EffectType, double>;
    Bonuses PassiveEffects;
    Bonuses ActiveEffects;

private:
    void OnPlayerLoggedIn();
    void OnConfigurationChanged();
    void OnEggUnlocked(const EggInfo& egg);
    void FetchPassiveEffects();
    void FetchActiveEffects();

    Injected<AnalyticsService> _analyticsService{this};
};

} // namespace Eggs

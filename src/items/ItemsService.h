#pragma once

#include "framework/services/KGService.h"
#include "items/ItemFunctions.h"
#include "items/ItemState.h"
#include "items/ItemsConfiguration.h"

namespace Duels {
class DuelsService;
}

namespace KGInfrastructure {
class AnalyticsService;
class PopUpService;
} // namespace KGInfrastructure

namespace Items {

// Every grant and every payment in the game passes through here, usually by ItemState::Use. The service hands the
// item to whoever owns its type, and reports it to the missions, the statistics and analytics.
class ItemsService : public KGService<ItemsConfiguration> {
public:
    void Initialize() override;

    // Applies the item and raises ItemUsedSignal, or does neither unless ItCanBeUse. Both throw for a type without an
    // owner.
    void UseItem(const ItemState& item);
    bool ItCanBeUse(const ItemState& item) const;

    // What the player holds. For a type without an owner the first gives 0 and the second throws.
    double GetTotalAvailable(ItemType type) const;
    double GetItemCurrencyAmount(ItemType itemType) const;

    // Null for a type that has no settings.
    const ItemConfig* GetItemConfig(ItemType type) const;

    // What one bag of gold or of experience is worth at the player's stage progress; 1 for any other type.
    double GetSegmented(ItemType type) const;

    void ShowEntityInfo(EntityType entity);

private:
    void ValidateItemsFunctions() const;
    void OnItemUsed(const ItemState& item);

    Injected<PopUpService> _popUpService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Injected<Duels::DuelsService> _duelsService{this};

    OrderedMap<ItemType, ItemFunctionsData> itemFunctions;
};

} // namespace Items

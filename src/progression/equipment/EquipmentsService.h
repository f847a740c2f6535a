#pragma once

#include "framework/services/KGService.h"
#include "progression/equipment/EquipmentsConfiguration.h"
#include "progression/equipment/EquipmentsNamespace.h"
#include "ui/home/HomeMode.h"

namespace KGInfrastructure {
class AnalyticsService;
class FeatureUnlockService;
class NotificationService;
class WorldTimeService;
} // namespace KGInfrastructure

namespace Equipments {

class EquipmentView;

// The player's equipment and potions: what the pop-up and the tab's buttons do to them, the potions' clock, and the
// equipment tab, which it fills while it is selected.
//
// Pieces are named by their id, which stays one record's in the bag or among the equipped pieces, so that a pop-up
// can hold one across a wait. An id that the player does not own makes the operations do nothing.
class EquipmentsService : public KGService<EquipmentsConfiguration, EquipmentsNamespace> {
public:
    EquipmentsService(EquipmentView& view, Node& redIndicator);

    void Initialize() override;

    // The player's record of that id, in the bag or equipped, or none.
    const EquipmentInfoData* Find(int id) const;
    bool IsEquipped(int id) const;

    // Wears a piece from the bag, in place of the one of its type.
    void Equip(int id);

    // Puts a worn piece back into the bag. Refused with a toast when the bag is full.
    bool Remove(int id);

    // Spends copies and the price for one more star; false when either is short.
    bool CanPromote(int id) const;
    bool Promote(int id);

    // Gives up a piece for fragments.
    void Drop(int id);

    // Starts a potion. Refused with a toast while one of the same kind runs.
    bool UsePotion(int id);

    // What dropping every piece in the bag would give. Potions are kept.
    int GetDropAllFragments() const;
    void DropAll();

    // Wears the piece with the highest id of each type, out of everything that the player owns.
    void AutoEquip();

    // Puts the bag in order of rarity, highest first.
    void Sort();

    void Tick(std::int64_t timestamp);

private:
    void OnPlayerLoggedIn();
    void OnHomeModeChanged(HomeMode mode);
    void OpenEquipments();
    void SyncWithCatalogue(EquipmentInfoData& owned) const;
    void Refresh() const;
    EquipmentInfoData* FindIn(std::vector<EquipmentInfoData>& list, int id) const;

    Injected<AnalyticsService> _analyticsService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    Ref<EquipmentView> _view;
    Ref<Node> _redIndicator;
};

} // namespace Equipments

#pragma once

#include "framework/services/KGService.h"
#include "items/eggs/CollectionNamespace.h"
#include "items/eggs/InventoryConfiguration.h"
#include "items/eggs/InventorySignals.h"
#include "ui/home/HomeMode.h"

namespace KGInfrastructure {
class AnalyticsService;
class PopUpService;
class UserService;
} // namespace KGInfrastructure

namespace Eggs {

class CollectionService;
class InventoryView;

// The home screen's egg tab, and what the player does there: unlock eggs, raise their stars and pick the team.
class InventoryService : public KGService<InventoryConfiguration, CollectionNamespace> {
public:
    InventoryService(InventoryView& view, Node& redIndicator);

    void Initialize() override;
    void Deinitialize() override;

    // Each opening draws the tab afresh.
    void OpenInventory();
    void CloseInventory();

    // Whether the player has both the shards and the gems for the egg's next star.
    bool CanUpgradeEgg(int id) const;

    // Whether fewer eggs stand in the team than slot conditions are met.
    bool HasRoomInTeam() const;
    // Whether some slot holds no egg that the game knows, open or not.
    bool HasEmptySlot() const;
    bool IsInTeam(int id) const;

    // Each does nothing and gives false when it is not allowed or cannot be paid for. None asks for a save.
    bool UnlockEgg(int id);
    bool UpgradeEgg(int id);

    // Into the first open slot that is empty, even if the egg is in the team already; out of the first that holds it.
    bool SummonEgg(int id);
    bool RemoveEgg(int id);

private:
    void OnHomeScenarioChanged(HomeMode newMode);
    void OnInventoryEggHolderClicked(const InventoryEggHolderClickedPayload& payload);
    void OnInventoryLockEggHolderClicked(const InventoryLockEggHolderClickedPayload& payload);
    void OnEggUnlocked(const EggInfo& egg);

    void ShowCollection();
    void ShowTeam();
    bool IsSlotOpen(std::size_t index) const;
    JsonObject DescribeSlotChange(int id, std::size_t index) const;

    Injected<CollectionService> _collectionService{this};
    Injected<PopUpService> _popUpService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Injected<UserService> _userService{this};
    Ref<InventoryView> _view;
    Ref<Node> _redIndicator;

    // The unlocked eggs, in the order shown. A holder knows its index here.
    std::vector<EggInfo> _currentDiscoveredEggsInInventory;
};

} // namespace Eggs

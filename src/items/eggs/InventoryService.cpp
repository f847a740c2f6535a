/*
 * Runs the egg tab: draws the collection and the team from the player's record, opens the details
 * on a tap, and carries out unlocks, star upgrades and team changes. Each action checks first,
 * changes the record and only then raises its signal, because listeners rebuild bonuses and redraw
 * from the record. The tab is drawn only when it is opened. Closing the details pop-up counts as
 * an opening, and so brings changes made there onto the tab.
 */
#include "items/eggs/InventoryService.h"

#include "items/ItemState.h"
#include "items/eggs/CollectionService.h"
#include "items/eggs/view/EggInfoFullScreenPopUp.h"
#include "items/eggs/view/InventoryCharacterStageWidget.h"
#include "items/eggs/view/InventoryEggHolderWidget.h"
#include "items/eggs/view/InventoryView.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "shell/tutorials/TutorialSignals.h"
#include "ui/featureunlock/view/FeatureUnlockPopUp.h"
#include "ui/home/HomeSignals.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/PopUpSignals.h"

#include <algorithm>

namespace Eggs {
namespace {

using Items::ItemState;
using Tutorials::TutorialId;

constexpr std::string_view DetailsPopUp = TypeName<EggInfoFullScreenPopUp>();

// The amount is negative because this is a price: using the item takes the gems away.
ItemState GemPriceOf(const StarUpgradeConfigData& star)
{
    return ItemState::CreateItem(Items::ItemType::Gems, -star.GemsRequire);
}

// Unlike GetEggIn, this does not ask the catalogue, so an egg that the catalogue has lost still
// counts as held and can be removed from the slot search's point of view.
auto Holds(int id)
{
    return [id](const EggSlot& slot) { return slot.Status == EggSlotStatus::Busy && slot.EggId == id; };
}

} // namespace

InventoryService::InventoryService(InventoryView& view, Node& redIndicator) : _view(view), _redIndicator(redIndicator)
{
}

void InventoryService::Initialize()
{
    Subscribe<InventoryLockEggHolderClickedSignal>(&InventoryService::OnInventoryLockEggHolderClicked);
    Subscribe<InventoryEggHolderClickedSignal>(&InventoryService::OnInventoryEggHolderClicked);
    Subscribe<HomeModeChangedSignal>(&InventoryService::OnHomeScenarioChanged);
    Subscribe<EggUnlockedSignal>(&InventoryService::OnEggUnlocked);
    SignalBus::Get<PopUpClosedKeySignal>().Subscribe(DetailsPopUp, this, &InventoryService::OpenInventory);
}

void InventoryService::Deinitialize()
{
    // This subscription was made on the bus itself, under a key, so it is ended here with the same
    // key and owner.
    SignalBus::Get<PopUpClosedKeySignal>().Unsubscribe(DetailsPopUp, this);
}

void InventoryService::OpenInventory()
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "Inventory"}});
    _view->SetActive(true);
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(TutorialId::Inventory);
    ShowCollection();
    ShowTeam();
}

void InventoryService::CloseInventory()
{
    _view->SetActive(false);
}

void InventoryService::ShowCollection()
{
    // Holders keep indexes into this list, so it is emptied and refilled in the same pass that
    // sets them up.
    _currentDiscoveredEggsInInventory.clear();
    for (const auto& [rarity, configs] : _collectionService->Configuration.eggsByRarityMap) {
        if (rarity == Items::Rarity::None)
            continue;
        const std::vector<InventoryEggHolderWidget*> holders = _view->PrepareHolders(rarity, configs.size());
        for (std::size_t place = 0; place < configs.size(); ++place) {
            // The rarity lists leave out bosses, and the login adds a record for each other egg.
            // The lookup therefore relies on the login having come first.
            const EggInfo& egg = Data().Eggs.At(configs[place].Id);
            const bool isUnlocked = egg.State.isUnlocked;
            // The size before the push is the place that the egg is about to take: after two
            // unlocked eggs, the next one gets 2. Locked eggs take no place and get -1.
            const int viewIndex = isUnlocked ? static_cast<int>(_currentDiscoveredEggsInInventory.size()) : -1;
            holders[place]->Initialize(egg, !isUnlocked, false, viewIndex);
            if (isUnlocked)
                _currentDiscoveredEggsInInventory.push_back(egg);
        }
    }
}

void InventoryService::ShowTeam()
{
    // A slot that the settings give no condition can never open, so it is shown only while it holds an egg.
    const std::vector<EggSlot>& slots = Data().EggSlots;
    const std::vector<InventoryCharacterStageWidget*> stages = _view->PrepareStages(slots.size());
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (const EggInfo* egg = _collectionService->GetEggIn(slots[index]))
            stages[index]->PutCharacter(egg->EggSprite(), egg->Config().Width, egg->Config().Height);
        else if (index < Configuration.SlotsCondition.size())
            stages[index]->RemoveCharacter(Configuration.SlotsCondition[index]);
        else
            stages[index]->SetActive(false);
    }
}

void InventoryService::OnHomeScenarioChanged(HomeMode newMode)
{
    _redIndicator->SetActive(!_userService->IsTutorialAlreadyShowed(TutorialId::Inventory));
    if (newMode == HomeMode::Inventory)
        OpenInventory();
    else
        CloseInventory();
}

void InventoryService::OnInventoryEggHolderClicked(const InventoryEggHolderClickedPayload& payload)
{
    EggInfoFullScreenPopUpArgs args{.CurrentEggIndex = payload.CurrentIndex, .Unlocked = true};
    if (payload.IsTopHolder) {
        // Empty slots stay in the list as gaps, because the index that came with the tap is a slot
        // number. With an egg, a gap and an egg, a tap on the last carries 2 and still finds it.
        for (const EggSlot& slot : Data().EggSlots) {
            const EggInfo* egg = _collectionService->GetEggIn(slot);
            args.Eggs.push_back(egg ? std::optional(*egg) : std::nullopt);
        }
    } else {
        args.Eggs.assign(_currentDiscoveredEggsInInventory.begin(), _currentDiscoveredEggsInInventory.end());
    }
    _popUpService->Open<EggInfoFullScreenPopUp>(args);
}

void InventoryService::OnInventoryLockEggHolderClicked(const InventoryLockEggHolderClickedPayload& payload)
{
    // The egg is listed alone, so the pop-up finds no neighbours and hides both arrows.
    _popUpService->Open<EggInfoFullScreenPopUp>(EggInfoFullScreenPopUpArgs{.Eggs = {payload.eggInfo}});
}

void InventoryService::OnEggUnlocked(const EggInfo& egg)
{
    OpenInventory();
    _popUpService->Open<FeatureUnlockPopUp>(
        FeatureUnlockData{.Title = "Egg Unlocked!", .Name = egg.Config().Name, .Sprite = egg.Config().SpriteID});
}

bool InventoryService::UnlockEgg(int id)
{
    EggInfo* egg = Data().Eggs.Find(id);
    if (!egg || !egg->IsUnlockAvailable())
        return false;
    // The price is read while the egg is still locked, and the rest is kept: 25 shards at a price
    // of 10 leave 15. The stars stay at 0, so the first star is priced by the same row.
    egg->State.Unlock(egg->State.shards - egg->NextStar()->ShardsRequire);
    SignalBus::Get<EggUnlockedSignal>().Invoke(*egg);
    return true;
}

bool InventoryService::CanUpgradeEgg(int id) const
{
    const EggInfo* egg = Data().Eggs.Find(id);
    // The order of the tests matters: IsUpgradeAvailable is true only if there is a next star,
    // which makes it valid to dereference the pointer after it.
    return egg && egg->IsUpgradeAvailable() && GemPriceOf(*egg->NextStar()).ItCanBeUse();
}

bool InventoryService::UpgradeEgg(int id)
{
    if (!CanUpgradeEgg(id))
        return false;
    EggInfo& egg = Data().Eggs.At(id);
    // Taken before the star is added. Afterwards NextStar gives the following row, or null once
    // the last star is reached.
    const ItemState price = GemPriceOf(*egg.NextStar());
    egg.UpgradeEgg();
    const int stars = egg.State.stars;
    _analyticsService->Send(AnalyticEvent::EggRankUp,
        {{"egg_id", id}, {"egg_name", egg.Config().Name}, {"pieces_left", egg.State.shards}, {"stars", stars}});
    price.Use();
    SignalBus::Get<EggRankUpSignal>().Invoke({stars});
    return true;
}

bool InventoryService::IsSlotOpen(std::size_t index) const
{
    // A slot beyond the list of conditions counts as closed, and testing the size first keeps the
    // index in range.
    return index < Configuration.SlotsCondition.size() && IsConditionMet(Configuration.SlotsCondition[index]);
}

bool InventoryService::HasRoomInTeam() const
{
    // Counts met conditions, not empty slots: with three conditions, two of them met, and one egg
    // in the team, 1 < 2 leaves room.
    const auto metConditions = std::ranges::count_if(Configuration.SlotsCondition,
        [](const std::optional<KGCondition>& condition) { return IsConditionMet(condition); });
    return std::ssize(_collectionService->GetTeam()) < metConditions;
}

bool InventoryService::HasEmptySlot() const
{
    return std::ranges::any_of(Data().EggSlots,
        [this](const EggSlot& slot) { return !_collectionService->GetEggIn(slot); });
}

bool InventoryService::IsInTeam(int id) const
{
    return std::ranges::any_of(Data().EggSlots, Holds(id));
}

bool InventoryService::SummonEgg(int id)
{
    if (!Data().HasEgg(id))
        return false;
    std::vector<EggSlot>& slots = Data().EggSlots;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // A slot whose egg the catalogue has lost counts as empty here, so a new egg may take it
        // over.
        if (_collectionService->GetEggIn(slots[index]) || !IsSlotOpen(index))
            continue;
        // The slot is filled before the signal goes out, since the active bonuses are rebuilt from
        // the slots while it is handled.
        slots[index] = {EggSlotStatus::Busy, id};
        _analyticsService->Send(AnalyticEvent::EggUsed, DescribeSlotChange(id, index));
        SignalBus::Get<SummonedEggSignal>().Invoke();
        return true;
    }
    return false;
}

bool InventoryService::RemoveEgg(int id)
{
    std::vector<EggSlot>& slots = Data().EggSlots;
    const auto slot = std::ranges::find_if(slots, Holds(id));
    if (slot == slots.end())
        return false;
    *slot = {};
    const JsonObject change = DescribeSlotChange(id, slot - slots.begin());
    // The slot is already empty, so the rebuilt bonuses leave the egg out, unless a second slot
    // holds it too.
    SignalBus::Get<RemovedEggSignal>().Invoke();
    _analyticsService->Send(AnalyticEvent::EggRemoved, change);
    return true;
}

JsonObject InventoryService::DescribeSlotChange(int id, std::size_t index) const
{
    // The index counts from 0. The name comes from the catalogue, so this throws for an egg that
    // is not in it.
    return {{"egg_id", id}, {"egg_name", _collectionService->GetEggConfig(id).Name},
        {"slot_index", static_cast<int>(index)}};
}

} // namespace Eggs

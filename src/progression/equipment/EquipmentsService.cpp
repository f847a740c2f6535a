/*
 * Carries out the player's actions on equipment and potions by moving records between the bag, the
 * worn items and the running potions. Actions on a single piece raise a refresh signal, which this
 * service also listens to and answers by opening the view again; the bulk actions open it
 * directly. Login aligns the owned records with the catalogue, and each tick removes expired
 * potions. Pointers into the lists last only until a list changes, which fixes the order of steps
 * in several methods.
 */
#include "progression/equipment/EquipmentsService.h"

#include "engine/widgets/Button.h"
#include "events/store/StoreSignals.h"
#include "framework/signals/FrameworkSignals.h"
#include "framework/time/WorldTimeService.h"
#include "framework/time/WorldTimeSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/equipment/EquipmentsSignals.h"
#include "progression/equipment/view/EquipmentView.h"
#include "shell/tutorials/TutorialSignals.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeSignals.h"
#include "ui/notifications/NotificationService.h"

#include <algorithm>

namespace Equipments {
namespace {

constexpr std::int64_t MillisecondsPerMinute = 60'000;

// Its milliseconds must fit in 32 bits.
constexpr int MaxPotionMinutes = 35'791;

JsonObject Describe(const EquipmentInfoData& piece)
{
    return {{"name", piece.Name}, {"id", piece.Id}, {"type", NameOf(piece.Type)}};
}

// Takes the record out of the list; none when it is not there.
std::optional<EquipmentInfoData> Take(std::vector<EquipmentInfoData>& list, int id)
{
    const auto found = std::ranges::find(list, id, &EquipmentInfoData::Id);
    if (found == list.end())
        return std::nullopt;
    // Moved out before the erase, which destroys the element or overwrites it with the ones behind
    // it.
    EquipmentInfoData piece = std::move(*found);
    list.erase(found);
    return piece;
}

bool IsPotion(const EquipmentInfoData& piece)
{
    return piece.Type == EquipmentType::Potion;
}

} // namespace

EquipmentsService::EquipmentsService(EquipmentView& view, Node& redIndicator) : _view(view), _redIndicator(redIndicator)
{
}

void EquipmentsService::Initialize()
{
    _redIndicator->SetActive(false);
    Subscribe<TickSignal>(&EquipmentsService::Tick);
    Subscribe<HomeModeChangedSignal>(&EquipmentsService::OnHomeModeChanged);
    Subscribe<PlayerLoggedInSignal>(&EquipmentsService::OnPlayerLoggedIn);
    Subscribe<RefreshEquipmentsSignal>(&EquipmentsService::OpenEquipments);
}

// Null when the id is absent. The pointer leads into the vector itself, so adding to or removing
// from that list can leave it dangling.
EquipmentInfoData* EquipmentsService::FindIn(std::vector<EquipmentInfoData>& list, int id) const
{
    const auto found = std::ranges::find(list, id, &EquipmentInfoData::Id);
    return found == list.end() ? nullptr : &*found;
}

const EquipmentInfoData* EquipmentsService::Find(int id) const
{
    if (const auto* piece = FindIn(Data().InventoryEquipments, id))
        return piece;
    return FindIn(Data().EquippedItems, id);
}

bool EquipmentsService::IsEquipped(int id) const
{
    return FindIn(Data().EquippedItems, id) != nullptr;
}

void EquipmentsService::Equip(int id)
{
    auto piece = Take(Data().InventoryEquipments, id);
    if (!piece || IsPotion(*piece))
        return;
    auto& equipped = Data().EquippedItems;
    std::optional<EquipmentInfoData> replaced;
    if (const auto other = std::ranges::find(equipped, piece->Type, &EquipmentInfoData::Type); other != equipped.end())
        replaced = Take(equipped, other->Id);
    // The replaced piece takes the place that the new one has just left in the bag, so no check
    // for room is needed. Taking it off first keeps one worn piece per type.
    if (replaced)
        Data().InventoryEquipments.push_back(*replaced);

    // Described before the move below, which may leave the piece without its name.
    JsonObject props = Describe(*piece);
    props["removed_item_name"] = replaced ? replaced->Name : std::string();
    props["removed_item_id"] = replaced ? replaced->Id : 0;
    equipped.push_back(std::move(*piece));
    _analyticsService->Send(AnalyticEvent::EquipmentUsed, std::move(props));
    Refresh();
}

bool EquipmentsService::Remove(int id)
{
    if (!IsEquipped(id))
        return false;
    // Checked before anything is taken, so a refusal leaves the piece worn.
    if (Data().IsBagFull()) {
        _notificationService->NotifyMessage({"Not enough space in the bag!", ToastColor::Failure});
        return false;
    }
    // Cannot come back empty, because the id was found among the equipped items above.
    auto piece = Take(Data().EquippedItems, id);
    _analyticsService->Send(AnalyticEvent::EquipmentRemoved, Describe(*piece));
    Data().InventoryEquipments.push_back(std::move(*piece));
    Refresh();
    return true;
}

bool EquipmentsService::CanPromote(int id) const
{
    const EquipmentInfoData* piece = Find(id);
    // The range of the stars is tested before the tables are read, since their lookup throws for
    // an index past the end. A piece at 12 stars therefore simply cannot be promoted.
    return piece && !IsPotion(*piece) && piece->Stars >= 0 && piece->Stars < EquipmentInfoData::MaxStars &&
        piece->Pieces >= Configuration.PiecesRequired(piece->Stars) &&
        Configuration.PromotePrice(piece->Stars).ItCanBeUse();
}

bool EquipmentsService::Promote(int id)
{
    // The pop-up offers it only then; the copies are tested too, so that a count can never fall below none.
    if (!CanPromote(id))
        return false;
    // Find hands out a pointer to const, but the record lives in the player's own mutable lists,
    // so it may be written through the cast.
    auto* piece = const_cast<EquipmentInfoData*>(Find(id));
    // Kept because both the copies and the price are looked up by the rank before the promotion:
    // going from 3 to 4 stars uses entry 3 of each table.
    const int stars = piece->Stars;
    piece->Pieces -= Configuration.PiecesRequired(stars);
    // A clone is used up, not the configured entry itself.
    Configuration.PromotePrice(stars).Clone().Use();
    piece->Stars = stars + 1;

    JsonObject props = Describe(*piece);
    props["new_rank"] = piece->Stars;
    props["pieces_left"] = piece->Pieces;
    _analyticsService->Send(AnalyticEvent::EquipmentPromoted, std::move(props));
    Refresh();
    return true;
}

void EquipmentsService::Drop(int id)
{
    auto piece = Take(Data().InventoryEquipments, id);
    if (!piece)
        piece = Take(Data().EquippedItems, id);
    if (!piece)
        return;
    // The record has already left its list, so the reopened view no longer shows it. The local
    // copy still supplies the rarity and the name below.
    Refresh();

    // Paid once for the record, by rarity alone; level, stars and spare copies do not change the
    // amount.
    const int fragments = Configuration.FragmentsFor(piece->Rarity);
    Items::ItemState::CreateItem(Items::ItemType::Fragment, fragments).Use();
    SignalBus::Get<Store::ItemPurchasedSignal>().Invoke();

    JsonObject props = Describe(*piece);
    props["fragment_collected"] = fragments;
    _analyticsService->Send(AnalyticEvent::EquipmentDropped, std::move(props));
}

bool EquipmentsService::UsePotion(int id)
{
    auto* potion = FindIn(Data().InventoryEquipments, id);
    if (!potion || !IsPotion(*potion))
        return false;
    // Only the first effect of each potion is compared, so a second potion of that type is refused
    // while one runs. A potion without effects matches nothing.
    const auto sameKind = [potion](const ActivePotionData& running) {
        const auto& effects = running.PotionData.Effects;
        return !effects.empty() && !potion->Effects.empty() && effects.front().Type == potion->Effects.front().Type;
    };
    if (std::ranges::any_of(Data().ActivePotions, sameKind)) {
        _notificationService->NotifyMessage({"Already active potion with this type.", ToastColor::Warning});
        return false;
    }

    const std::int64_t now = _worldTimeService->GetServerTimestamp();
    // A duration of 30 minutes ends 1,800,000 ms from now. A negative duration counts as 0, and a
    // longer one than the limit is cut to it.
    const std::int64_t ends =
        now + std::int64_t(std::clamp(potion->TotalMinutes, 0, MaxPotionMinutes)) * MillisecondsPerMinute;
    // Gathered while the pointer is still valid; taking the last copy out of the bag below erases
    // the record it leads to.
    JsonObject props = Describe(*potion);
    props["duration_in_minutes"] = potion->TotalMinutes;
    // Pieces counts the spares, so 0 means that this is the last copy: it is cloned into the
    // running potions first and then leaves the bag. With 2 spares the record stays and keeps 1.
    if (potion->Pieces <= 0) {
        Data().ActivePotions.push_back({potion->Clone(), ends});
        Take(Data().InventoryEquipments, id);
    } else {
        --potion->Pieces;
        Data().ActivePotions.push_back({potion->Clone(), ends});
    }
    _analyticsService->Send(AnalyticEvent::PotionUsed, std::move(props));
    Refresh();
    return true;
}

// Counts each record in the bag once and skips potions, the same choice that DropAll makes when it
// erases. The view shows this total in advance, and worn pieces are not part of it.
int EquipmentsService::GetDropAllFragments() const
{
    int fragments = 0;
    for (const EquipmentInfoData& piece : Data().InventoryEquipments)
        if (!IsPotion(piece))
            fragments += Configuration.FragmentsFor(piece.Rarity);
    return fragments;
}

void EquipmentsService::DropAll()
{
    auto& bag = Data().InventoryEquipments;
    // The total and the event both read the bag, so they come before the erase.
    const int fragments = GetDropAllFragments();
    _analyticsService->Send(AnalyticEvent::EquipmentDroppedAll,
        {{"total_drops_items_amount", std::ranges::count_if(bag, std::not_fn(IsPotion))},
            {"fragment_collected", fragments}});
    Items::ItemState::CreateItem(Items::ItemType::Fragment, fragments).Use();
    std::erase_if(bag, std::not_fn(IsPotion));
    OpenEquipments();
    SignalBus::Get<Store::ItemPurchasedSignal>().Invoke();
}

void EquipmentsService::AutoEquip()
{
    _analyticsService->Send(AnalyticEvent::EquipmentAuto);
    auto& bag = Data().InventoryEquipments;
    auto& equipped = Data().EquippedItems;
    // The worn pieces return to the bag to compete with the rest. It may exceed its size for a
    // moment, but each type that was worn gets a piece again, so it ends no fuller than it began.
    bag.insert(bag.end(), equipped.begin(), equipped.end());
    equipped.clear();
    for (const EquipmentType type : ValuesOf<EquipmentType>()) {
        if (type == EquipmentType::Potion)
            continue;
        const EquipmentInfoData* best = nullptr;
        // The highest id wins, whatever the level, stars or rarity: id 9 at level 1 is chosen over
        // id 7 at level 20.
        for (const EquipmentInfoData& piece : bag)
            if (piece.Type == type && (!best || piece.Id > best->Id))
                best = &piece;
        // The pointer leads into the bag and is not used again after this call, which erases its
        // element.
        if (best)
            equipped.push_back(*Take(bag, best->Id));
    }
    OpenEquipments();
}

void EquipmentsService::Sort()
{
    // Puts the highest rarity first. The sort is stable, so pieces of equal rarity keep their
    // order, and it rearranges the player's own list, not just the display.
    std::ranges::stable_sort(Data().InventoryEquipments, std::greater{}, &EquipmentInfoData::Rarity);
    OpenEquipments();
}

void EquipmentsService::Tick(std::int64_t timestamp)
{
    if (!Player())
        return;
    // A potion still runs at the very millisecond of its end.
    std::erase_if(Data().ActivePotions,
        [timestamp](const ActivePotionData& potion) { return potion.ExpiredTime < timestamp; });
    _view->ShowPotions(Data().ActivePotions, timestamp);
    // Evaluated on each tick, so the lock follows the condition without a signal of its own.
    _view->ShowLock(!IsConditionMet(Configuration.condition),
        KGConditionExtensions::Description(Configuration.condition));
}

void EquipmentsService::SyncWithCatalogue(EquipmentInfoData& owned) const
{
    const auto& catalogue = IsPotion(owned) ? Configuration.GamePotions : Configuration.GameEquipments;
    const auto entry = std::ranges::find(catalogue, owned.Id, &EquipmentInfoData::Id);
    if (entry == catalogue.end()) {
        // Kept as it was saved, in case the catalogue brings it back.
        SignalBus::Get<ErrorSignal>().Invoke({"EquipmentsService", "SyncWithCatalogue",
            fmt::format("The catalogue has no entry for the owned id {}", owned.Id), {}});
        return;
    }
    // Only what the catalogue defines is overwritten. Level, stars, experience and copies are the
    // player's progress and stay as they were.
    owned.Effects = entry->Effects;
    owned.Rarity = entry->Rarity;
    owned.Name = entry->Name;
    owned.Type = entry->Type;
    owned.TotalMinutes = entry->TotalMinutes;
}

void EquipmentsService::OnPlayerLoggedIn()
{
    // Potions that are already running are not touched and keep the effects they were started
    // with.
    for (auto* list : {&Data().InventoryEquipments, &Data().EquippedItems})
        for (EquipmentInfoData& owned : *list)
            SyncWithCatalogue(owned);
    _featureUnlockService->Register({.Name = "Equipments",
        .Description = "Arm yourself with legendary equipment to dominate your enemies.",
        .Sprite = GameSprite::EquipmentsBadge,
        .Condition = Configuration.condition});
}

void EquipmentsService::OnHomeModeChanged(HomeMode mode)
{
    if (mode == HomeMode::Equipment)
        OpenEquipments();
    else
        _view->Close();
}

void EquipmentsService::Refresh() const
{
    SignalBus::Get<RefreshEquipmentsSignal>().Invoke();
}

void EquipmentsService::OpenEquipments()
{
    // The refresh signal can also arrive while there is no player, and the steps below need the
    // player's data.
    if (!Player())
        return;
    _redIndicator->SetActive(false);
    _view->dropAllButton->SetOnClick([this] { DropAll(); });
    _view->autoEquipButton->SetOnClick([this] { AutoEquip(); });
    _view->sortButton->SetOnClick([this] { Sort(); });
    _view->Open(Data(), GetDropAllFragments());
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(Tutorials::TutorialId::Equipments);
}

} // namespace Equipments

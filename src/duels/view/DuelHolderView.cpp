/*
 * Keeps summoned eggs in a row of places until they are dropped on the board. DuelHolderView picks
 * the place and passes on price factor and mana, while each DuelHolderItemView holds its egg and
 * its lock condition, and DraggableItem moves the picture with the pointer. Whether a place is
 * busy or locked is read from the visibility of its containers, so showing or hiding these changes
 * the state and not just the look. Build has to run before the other methods.
 */
#include "duels/view/DuelHolderView.h"

#include "items/eggs/EggConfig.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

namespace Duels {
namespace {

// A waiting egg is drawn a little smaller than on the board.
constexpr float WaitingScale = 0.85f;
constexpr float DraggedAlpha = 0.7f;
constexpr Color Unaffordable = Color::Hex(0xFF6B7A);

} // namespace

// The picture stops catching the pointer while it is dragged, so that what lies under it can be
// found. EndDrag undoes each of these changes.
void DraggableItem::OnBeginDrag(const PointerEvent& /*event*/)
{
    SetInputEnabled(false);
    SetAlpha(DraggedAlpha);
    SetDrawOrder(1);
}

// The picture moves by steps from its rest position at zero: deltas of {3, 0} and {2, 5} leave it
// at {5, 5}.
void DraggableItem::OnDrag(const PointerEvent& event)
{
    SetPosition(Position() + event.delta);
}

void DraggableItem::OnEndDrag(const PointerEvent& /*event*/)
{
    EndDrag();
}

// Runs after a drag, on disable and from Clear, sometimes twice in a row. It sets fixed values, so
// repeating it does no harm.
void DraggableItem::EndDrag()
{
    SetInputEnabled(true);
    SetAlpha(1);
    SetDrawOrder(0);
    SetPosition({});
}

void DuelHolderItemView::Build()
{
    SetWidth(Size);
    SetHeight(Size);
    Add(Make<Box>(BoxStyle{.face = Color::Hex(0x4B3C96),
                      .radius = kit::Radius::Tile,
                      .outline = kit::Outline,
                      .outlineColor = kit::Ink})
            .Fill());
    Add(kit::Stack(kit::Icon("ui/egg-vacancy", 96).Alpha(0.45f)).Fill().Bind(availableContainer));

    auto busy = Make().Fill().Hidden().Bind(busyContainer);
    // The picture keeps a plain pointer to this item, which is its ancestor in the tree.
    auto picture = Make<DraggableItem>(*this).Fill().Bind(draggable);
    picture->Add(Make<Image>().Size(150).At(Anchor::Top, {0, 0}).Bind(eggImage));
    busy->Add(std::move(picture));
    busy->Add(kit::Chip("C", kit::Night).FontSize(30).At(Anchor::TopLeft, {10, 10}).Bind(raritySignText));
    // The price lies over the picture, so its input is off and a drag can start on it too.
    busy->Add(kit::Counter(kit::LightAmount(34).Bind(equipCost))
            .Padding({14, 2, 14, 2})
            .At(Anchor::Bottom, {0, 20})
            .Apply([](Node& node) { node.SetInputEnabled(false); }));
    Add(std::move(busy));

    Add(Make<KGLockerComponent>(64.0f).Cover().Hidden().Bind(lockerContainer));
}

void DuelHolderItemView::Initialize(std::optional<KGCondition> itemCondition)
{
    // A place starts over empty, so an egg still waiting in it is dropped.
    Clear();
    condition = std::move(itemCondition);
    const bool open = KGConditionExtensions::IsConditionMet(condition);
    availableContainer->SetActive(open);
    lockerContainer->SetActive(!open);
    lockerContainer->Initialize(condition);
}

// Leaves availableContainer alone; Initialize and OnPlaced set it themselves afterwards.
void DuelHolderItemView::Clear()
{
    eggInfo.reset();
    draggable->EndDrag();
    busyContainer->SetActive(false);
}

void DuelHolderItemView::Summon(const Eggs::EggInfo& egg)
{
    eggInfo = egg;
    const Eggs::EggConfig& config = egg.Config();
    availableContainer->SetActive(false);
    busyContainer->SetActive(true);
    eggImage->SetSprite(egg.EggSprite());
    // A configured width of 200 is drawn 170 wide here.
    eggImage->SetWidth(WaitingScale * float(config.DuelsWidth));
    eggImage->SetHeight(WaitingScale * float(config.DuelsHeight));
    raritySignText->SetText(NameOf(config.Rarity).substr(0, 1));
    raritySignText->SetColor(ServiceLocator::Get<SpritesService>().GetRarityColor(config.Rarity));
    // This is the price without a factor; TryUpdatePrice has to follow when one applies.
    equipCost->SetCurrency(Items::ItemType::Mana, config.ManaRequire, 2);
}

// The factor is applied to the configured price and not to the one on show, so repeated calls do
// not add up: 10 at a factor of 0.8 gives 8 each time.
void DuelHolderItemView::TryUpdatePrice(Decimal factor)
{
    if (eggInfo)
        equipCost->SetCurrency(Items::ItemType::Mana, (Decimal(eggInfo->Config().ManaRequire) * factor).ToInt(), 2);
}

// Compares with the same whole number that TryUpdatePrice shows, so both need the same factor. At
// a price of 15, 14 mana turns it red and exactly 15 leaves it white.
void DuelHolderItemView::ShowAffordable(Decimal mana, Decimal factor)
{
    if (eggInfo)
        equipCost->SetTextColor(
            mana < (Decimal(eggInfo->Config().ManaRequire) * factor).ToInt() ? Unaffordable : White);
}

// The place shows as free without asking its condition again, since it was open when the egg came
// in.
void DuelHolderItemView::OnPlaced()
{
    Clear();
    availableContainer->SetActive(true);
}

void DuelHolderView::Build()
{
    auto row = Make().AsRow(16);
    for (int i = 0; i < Items; ++i)
        items.emplace_back(row->Add(Make<DuelHolderItemView>().Named("HolderItem" + std::to_string(i))));
    Add(std::move(row));
    Add(Make<Box>(kit::Dim, kit::Radius::Tile)
            .Cover()
            .BlockInput()
            .Hidden()
            .With(kit::Icon("ui/lock", 96).At(Anchor::Center))
            .Bind(lockerComponent));
}

void DuelHolderView::Initialize(const std::vector<std::optional<KGCondition>>& holderItemsCondition)
{
    _extraSlotAvailable = nullptr;
    lockerComponent->SetActive(false);
    // With three conditions for five places the last two stay open; conditions beyond the last
    // place are ignored.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->Initialize(i < holderItemsCondition.size() ? holderItemsCondition[i] : std::nullopt);
}

bool DuelHolderView::Summon(const Eggs::EggInfo& egg, Decimal dropPriceFactor)
{
    for (const auto& item : items) {
        if (item->IsBusy() || item->IsLocked())
            continue;
        item->Summon(egg);
        item->TryUpdatePrice(dropPriceFactor);
        return true;
    }
    return false;
}

void DuelHolderView::RefreshView(Decimal factor)
{
    for (const auto& item : items)
        if (item->IsBusy())
            item->TryUpdatePrice(factor);
}

void DuelHolderView::RefreshAffordability(Decimal mana, Decimal factor)
{
    for (const auto& item : items)
        item->ShowAffordable(mana, factor);
}

DuelHolderItemView* DuelHolderView::UnlockExtraSlot()
{
    if (_isExtraSlotWasUnlocked)
        return nullptr;
    for (const auto& item : items) {
        if (!item->IsLocked())
            continue;
        _isExtraSlotWasUnlocked = true;
        // The condition has to be saved before Initialize overwrites it, or LockExtraSlot could
        // not restore it.
        _extraSlotCondition = item->condition;
        item->Initialize(KGCondition{.type = KGConditionType::MinimumLevel, .valueRequire = 0});
        _extraSlotAvailable = item;
        return item.Get();
    }
    return nullptr;
}

void DuelHolderView::LockExtraSlot()
{
    // The exchange clears the flag even when Initialize has already let go of the place.
    if (!std::exchange(_isExtraSlotWasUnlocked, false) || !_extraSlotAvailable)
        return;
    // An egg still waiting in the extra place is lost here, and the place stays open if its own
    // condition is met by now.
    _extraSlotAvailable->Initialize(_extraSlotCondition);
}

// Only covers the row and blocks its input; Summon does not look at this cover.
void DuelHolderView::RefreshLockState(bool isLock)
{
    lockerComponent->SetActive(isLock);
}

} // namespace Duels

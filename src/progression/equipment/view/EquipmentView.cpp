/*
 * Draws the equipment tab from the data it is handed and keeps no copy of it. Build() creates the
 * fixed parts, which are the slots, a pool of potion views and the lock overlay, and leaves the
 * tab hidden. Open() shows it and redraws the slots, the badge in the header and the bag, whose
 * cells are added or removed to fit. The potions and the lock have calls of their own,
 * ShowPotions() and ShowLock(), so they can be updated without redrawing the rest.
 */
#include "progression/equipment/view/EquipmentView.h"

#include "progression/equipment/EquipmentsNamespace.h"
#include "progression/equipment/view/EquipmentHolderView.h"
#include "progression/equipment/view/PotionHolderView.h"
#include "shell/tutorials/TutorialItem.h"
#include "ui/counters/Counters.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

#include <algorithm>

namespace Equipments {
namespace {

// One for each kind of effect, which is as many as can run at once.
constexpr std::size_t PotionsPoolSize = 9;
constexpr int BagColumns = 5;
constexpr float BadgeSize = 120;
constexpr float BadgeBob = 15;
constexpr float BadgeBobSeconds = 1.5f;
constexpr float RestingBadgeAlpha = 0.6f;

// Heading and content share one node, so hiding the result hides both, as the potions section
// needs.
Element<Node> Section(Element<Text> heading, Element<Node> content)
{
    return kit::Column(kit::Divider(std::move(heading), kit::Violet), std::move(content)).FillWidth();
}

// Returns the first match, or null when nothing of the type is worn. The pointer leads into
// EquippedItems and is good only until that list changes.
const EquipmentInfoData* EquippedOfType(const EquipmentsNamespace& data, EquipmentType type)
{
    const auto found = std::ranges::find(data.EquippedItems, type, &EquipmentInfoData::Type);
    return found == data.EquippedItems.end() ? nullptr : &*found;
}

} // namespace

void EquipmentView::Build()
{
    auto badge = kit::Stack(kit::Icon(GameSprite::EquipmentsBadge, BadgeSize).Bind(badgeImage)).Size(BadgeSize);
    auto header = kit::Header("scenery/header-equipment", 300)
                      .With(kit::Title("Equipment"),
                          kit::Row(badge, StatCounter(TextID::PlayerFragments, GameSprite::Fragment)).Spacing(24));

    // All the potion views are made here, hidden, and ShowPotions() only switches and refills
    // them.
    auto potions = kit::Row().Spacing(16).Align(Anchor::Left).FillWidth().Bind(potionsRow);
    for (std::size_t i = 0; i < PotionsPoolSize; ++i)
        _potionsPool.emplace_back(potions->Add(Make<PotionHolderView>().Hidden()));

    auto content = kit::Column(Section(kit::Heading("Equipped"), Slots()),
        Section(kit::Heading("Potions"), std::move(potions)).Hidden().Bind(potionsSection), Actions(),
        Section(kit::Heading("Bag").Bind(bagText), kit::Grid(BagColumns).Spacing(16, 24).Bind(inventoryHolder)))
                       .Spacing(32)
                       .FillWidth()
                       .Padding({kit::ScreenMargin, 24, kit::ScreenMargin, 120});

    Add(kit::Page()
            .With(header, kit::ScrollList(std::move(content).Bind(equipmentContainer)).Bind(equipmentScrollRect),
                LockOverlay())
            .Fill());
    SetActive(false);
}

// Slots are stored by the enum's value in an array that ends at Badge, so a wearable type with a
// higher value would make at() throw. Potions get no slot.
Element<Node> EquipmentView::Slots()
{
    auto grid = kit::Grid(4).Spacing(48, 40).Padding({0, 16, 0, 8}).Named("equipmentHolder");
    for (const EquipmentType type : ValuesOf<EquipmentType>())
        if (type != EquipmentType::Potion)
            grid->Add(Make<EquipmentHolderView>(type).Into(_slots.at(std::size_t(type))));
    return kit::Well(std::move(grid))
        .Padding(24, 24)
        .WithComponent<Tutorials::TutorialItem>(
            std::vector<Tutorials::TutorialItemData>{{Tutorials::TutorialId::Equipments, false, {{1}}}});
}

Element<Node> EquipmentView::Actions()
{
    auto dropAll = kit::DangerButton("Drop All").FontSize(44).Bind(dropAllButton);
    dropAll->Add(kit::Price(40).Bind(dropAllRewards));
    return kit::Row(std::move(dropAll).Height(kit::TouchSize).FillWidth(1.4f),
        kit::SecondaryButton("Auto Equip").FontSize(44).Height(kit::TouchSize).FillWidth().Bind(autoEquipButton),
        kit::MenuButton("Sort").FontSize(44).Height(kit::TouchSize).Width(200).Bind(sortButton))
        .Spacing(16)
        .FillWidth()
        .WithComponent<Tutorials::TutorialItem>(std::vector<Tutorials::TutorialItemData>{
            {Tutorials::TutorialId::Equipments, false, {{2, "autoEquipButton"}}}});
}

// Covers the page and takes its input, so nothing under it can be tapped while the tab is locked.
Element<Node> EquipmentView::LockOverlay()
{
    return Make<Box>(kit::Dim)
        .Cover()
        .BlockInput()
        .Hidden()
        .Bind(badgeLockContainer)
        .With(kit::Column(kit::Icon("ui/lock", 200), kit::Title("Equipment"),
            kit::Row(kit::Quiet("Unlocks at").FontSize(40), kit::LightBody().FontSize(40).Bind(lockConditionText))
                .Spacing(12))
                .At(Anchor::Center));
}

void EquipmentView::Open(const EquipmentsNamespace& data, int dropAllFragments)
{
    SetActive(true);
    equipmentScrollRect->SetOffset(0);
    // With nothing to gain, as when the bag holds only potions, the button shows no amount.
    dropAllRewards->SetActive(dropAllFragments > 0);
    dropAllRewards->SetCurrencyWithSign(Items::ItemType::Fragment, dropAllFragments, 2);

    for (const EquipmentType type : ValuesOf<EquipmentType>()) {
        if (type == EquipmentType::Potion)
            continue;
        // Null is passed on when nothing is worn, and the slot then shows its shadow.
        const EquipmentInfoData* worn = EquippedOfType(data, type);
        _slots.at(std::size_t(type))->Initialize(worn);
        if (type == EquipmentType::Badge)
            AnimateBadge(worn);
    }

    // A cell for every record that the bag may hold, so that the player sees its room.
    const auto& bag = data.InventoryEquipments;
    // A bag of 40 with 3 records gets 40 cells, and one with 42 records gets 42, so that no record
    // is left out. A negative size is raised to 0 first, as it would turn into a huge number in
    // the unsigned type.
    const std::size_t cells = std::max<std::size_t>(std::max(data.BagSize(), 0), bag.size());
    // Cells that already exist are used again; only the surplus at the end goes. The loop ends
    // because each Destroy() lowers ChildCount(), so the removal must take effect at once.
    while (inventoryHolder->ChildCount() > cells)
        inventoryHolder->Child(cells).Destroy();
    while (inventoryHolder->ChildCount() < cells)
        inventoryHolder->Add(Make<EquipmentHolderView>());
    // The cast holds only while nothing but EquipmentHolderView is ever added to inventoryHolder.
    // Cells past the last record get null and are drawn empty.
    for (std::size_t i = 0; i < cells; ++i)
        static_cast<EquipmentHolderView&>(inventoryHolder->Child(i)).Initialize(i < bag.size() ? &bag[i] : nullptr);
    // Shows the true numbers, so an overfull bag reads "42/40".
    bagText->SetText(fmt::format("Bag {}/{}", bag.size(), data.BagSize()));
}

void EquipmentView::Close()
{
    // Only hides the tab. The cells and the badge's tween are kept for the next Open().
    SetActive(false);
}

void EquipmentView::ShowPotions(const std::vector<ActivePotionData>& potions, std::int64_t serverTimestamp)
{
    // One of each kind can run, so only a doctored record holds more; those are not shown, but still count.
    for (std::size_t i = 0; i < _potionsPool.size(); ++i) {
        // Views past the end of the list are hidden, which also clears those of potions that have
        // run out since the last call.
        _potionsPool[i]->SetActive(i < potions.size());
        if (i < potions.size())
            _potionsPool[i]->Refresh(potions[i], serverTimestamp);
    }
    potionsSection->SetActive(!potions.empty());
}

void EquipmentView::ShowLock(bool isLocked, std::string_view condition)
{
    badgeLockContainer->SetActive(isLocked);
    lockConditionText->SetText(condition);
}

// The badge that is worn bobs over the scenery; without one a grey badge rests there. A badge worn in place of another
// takes over its picture, and the bobbing goes on.
void EquipmentView::AnimateBadge(const EquipmentInfoData* badge)
{
    if (badge) {
        // Grey and colour are reset as well, because the resting state below leaves the image grey
        // and faded.
        badgeImage->SetSprite(SpritesService::GetSprite(badge->SpriteId()));
        badgeImage->SetGrey(false);
        badgeImage->SetColor(White);
    }
    // Started only when no tween is running, since Open() calls this on every redraw and a restart
    // would make the badge jump. The position is reset first so that the swing runs between 0 and
    // -15.
    if (badge && !_badgeTween.IsActive()) {
        badgeImage->SetPosition({0, 0});
        _badgeTween = Tweens::Move(*badgeImage, {0, -BadgeBob}, BadgeBobSeconds)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(Tween::Forever, LoopType::Yoyo);
    } else if (!badge) {
        // The tween is stopped before the position is reset; otherwise its next step would move
        // the badge away again.
        _badgeTween.Kill();
        badgeImage->SetPosition({0, 0});
        badgeImage->SetColor(White.WithAlpha(RestingBadgeAlpha));
        badgeImage->SetSprite(SpritesService::GetSprite(GameSprite::EquipmentsBadge));
        badgeImage->SetGrey(true);
    }
}

} // namespace Equipments

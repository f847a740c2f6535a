/*
 * Shows one egg of a list in full, with arrows to its neighbours and buttons to add a star, summon
 * or remove it. Build creates the widgets and ShowEgg fills them, so the page must be built before
 * Initialize runs. The arrows and a successful upgrade go through ShowEgg too, which keeps the
 * buttons in line with the egg on show. Summoning and removing close the pop-up instead.
 */
#include "items/eggs/view/EggInfoFullScreenPopUp.h"

#include "items/eggs/EggConfig.h"
#include "items/eggs/InventoryService.h"
#include "items/eggs/view/EggInfoGenericComponent.h"
#include "ui/counters/Counters.h"
#include "ui/kit/Kit.h"

namespace Eggs {
namespace {

InventoryService& Inventory()
{
    return ServiceLocator::Get<InventoryService>();
}

} // namespace

void EggInfoFullScreenPopUp::Build()
{
    syncClose = true;
    Add(kit::Page().With(Make<EggInfoGenericComponent>().Fill().Bind(eggInfoComponent), BuildFooter()));

    // The component is bound by the Add above, so its portrait can be reached only after that.
    Node& portrait = eggInfoComponent->Portrait();
    portrait.Add(GemsCounter().Width(250).At(Anchor::TopRight, {-kit::ScreenMargin, 40}));
    portrait.Add(kit::IconButton("ui/back")
            .At(Anchor::Left, {kit::ScreenMargin, 60})
            .OnClick([this] { ShowEgg(GetLeftEggIndex()); })
            .Bind(leftEggButton));
    portrait.Add(kit::IconButton("ui/forward")
            .At(Anchor::Right, {-kit::ScreenMargin, 60})
            .OnClick([this] { ShowEgg(GetRightEggIndex()); })
            .Bind(rightEggButton));
}

Element<Node> EggInfoFullScreenPopUp::BuildFooter()
{
    auto price = kit::Row(kit::Icon("ui/gems", 44), kit::Number().Bind(gemsUpgradeCostText)).Spacing(8);
    return kit::Footer().Spacing(16).With(kit::BackButton().Bind(closeButton),
        kit::BuyButton("Star Up")
            .FontSize(38)
            .AsColumn(-4)
            .Size(Extent::Fill(), kit::TouchSize)
            .With(price)
            .OnClick([this] { UpgradeEgg(); })
            .Bind(upgradeEggButton),
        kit::DangerButton("Remove").FillWidth().OnClick([this] { RemoveEgg(); }).Bind(removeEggButton),
        kit::PrimaryButton("Summon").FillWidth().OnClick([this] { SummonEgg(); }).Bind(summonEggButton));
}

void EggInfoFullScreenPopUp::Initialize(const EggInfoFullScreenPopUpArgs& args)
{
    _args = args;
    ShowEgg(args.CurrentEggIndex);
}

void EggInfoFullScreenPopUp::ShowEgg(int index)
{
    const InventoryService& inventory = Inventory();
    // Throws if the index is outside the list or points at an empty slot's gap.
    const EggInfo& listed = _args.Eggs.at(index).value();
    const int id = listed.State.id;
    _args.CurrentEggIndex = index;
    // The list holds copies from when the pop-up was opened. Reading the record again shows stars
    // and shards gained since, and the listed copy serves only if the record lacks the egg.
    _currentEgg = inventory.Data().Eggs.GetOr(id, listed);
    eggInfoComponent->Inject(_currentEgg);

    leftEggButton->SetActive(GetLeftEggIndex() >= 0);
    rightEggButton->SetActive(GetRightEggIndex() >= 0);

    const StarUpgradeConfigData* nextStar = _currentEgg.NextStar();
    // The button goes away at the last star. A locked egg still has a next price, so its button is
    // shown but cannot be pressed.
    upgradeEggButton->SetActive(nextStar != nullptr);
    upgradeEggButton->SetInteractable(inventory.CanUpgradeEgg(id));
    if (nextStar)
        gemsUpgradeCostText->SetText(std::to_string(nextStar->GemsRequire));

    // Met slot conditions decide whether the button is seen, and a slot without a known egg
    // whether it can be pressed.
    summonEggButton->SetActive(_args.Unlocked && inventory.HasRoomInTeam());
    summonEggButton->SetInteractable(inventory.HasEmptySlot());
    removeEggButton->SetActive(inventory.IsInTeam(id));
}

// Steps by -1 or 1 over the gaps that empty slots leave. From place 2 of an egg, a gap and an egg,
// going left gives 0. The result -1 means no neighbour, which hides the arrow.
int EggInfoFullScreenPopUp::FindEgg(int direction) const
{
    for (int index = _args.CurrentEggIndex + direction; index >= 0 && index < std::ssize(_args.Eggs);
        index += direction)
        if (_args.Eggs[index])
            return index;
    return -1;
}

void EggInfoFullScreenPopUp::UpgradeEgg()
{
    // Listeners run during the upgrade and the pop-up may be gone when it returns, so its widgets
    // are touched only while it is alive.
    if (!Inventory().UpgradeEgg(_currentEgg.State.id) || !IsAlive())
        return;
    // Refreshes the current egg from the record, so the celebration below gets the new count of
    // stars.
    ShowEgg(_args.CurrentEggIndex);
    eggInfoComponent->CelebrateStar(_currentEgg.State.stars);
}

void EggInfoFullScreenPopUp::SummonEgg()
{
    // A refused summon leaves the pop-up open, with the same egg on show.
    if (Inventory().SummonEgg(_currentEgg.State.id))
        CloseSync();
}

void EggInfoFullScreenPopUp::RemoveEgg()
{
    if (Inventory().RemoveEgg(_currentEgg.State.id))
        CloseSync();
}

} // namespace Eggs

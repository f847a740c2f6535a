/*
 * Lays out the store's screen and gives its owner narrow calls to fill it. Build creates the fixed
 * parts once: the header, the season pass's package, two chest panels and four empty sections.
 * AddTile then puts item tiles into the sections, while ShowChestLevel and OfferChests write to
 * the chest panels through small structs of references to the bound fields. Clear must come before
 * a refill, or the new tiles would join the old ones.
 */
#include "events/store/view/StoreView.h"

#include "events/store/view/StoreItemWidget.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/counters/Counters.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/AffordableLook.h"
#include "ui/rewards/KGRewardView.h"

namespace Store {
namespace {

constexpr float ChestPicture = 200;

} // namespace

void StoreView::Build()
{
    auto counters =
        kit::Row(kit::Stack(GoldCounter().FillWidth()).Width(250), kit::Stack(GemsCounter().FillWidth()).Width(250));
    auto header =
        kit::Header("scenery/header-store", 300)
            .With(kit::Title("Store"), counters.Spacing(16), kit::Label("Gifts here are always free").FontSize(30));

    auto seasonTitle = kit::Row(kit::Heading("Season Pass").FontSize(52), kit::Chip().Bind(_passSeasonNumber));
    auto offers = kit::Column(seasonTitle, Make<StoreItemWidget>(true).Bind(_seasonPassPackage)).FillWidth();
    // The braces pass references to the view's own fields, which are still unbound here.
    // ChestPanelView binds them as it creates the nodes.
    auto chests =
        kit::Row(ChestPanelView(std::string(EggChestName), {eggChest, eggChestLevelText, eggChestXp, eggChestXpSlider},
                     OfferOf(ChestButton::X1Eggs), OfferOf(ChestButton::X10Eggs)),
            ChestPanelView(std::string(GearChestName),
                {equipmentChest, equipmentChestLevelText, equipmentChestXp, equipmentChestXpSlider},
                OfferOf(ChestButton::X1Equipment), OfferOf(ChestButton::X10Equipment)))
            .Spacing(16)
            .FillWidth();

    auto list = kit::Column(offers, Section("Daily Deals", _dailyPacksContent),
        kit::Column(kit::Divider(kit::Heading("Chests"), kit::Lilac), chests).FillWidth(),
        Section("Gems", _gemsPacksContent), Section("Gold", _coinsPacksContent),
        Section("Fragments", _fragmentsPacksContent))
                    .Spacing(40)
                    .FillWidth()
                    .Padding({kit::ScreenMargin, 32, kit::ScreenMargin, 48});
    auto footer = kit::Footer().With(kit::BackButton().WithComponent<ButtonWrapper>(ButtonID::EnterHomeScreen),
        kit::Spacer(), kit::Quiet("No money is ever taken").FontSize(32));

    Add(kit::Page().With(header, kit::ScrollList(std::move(list)).Bind(storeScroll), footer));
}

// Makes a titled grid and binds it to the given field, which is where AddTile later puts its
// tiles.
Element<Node> StoreView::Section(std::string title, Bound<Node>& content)
{
    // Taken from the title before the title is moved away below. "Daily Deals" gives the node name
    // "DailyDealsSection".
    std::string name = title + "Section";
    std::erase(name, ' ');
    return kit::Column(kit::Divider(kit::Heading(std::move(title)), kit::Lilac),
        kit::Grid(3).Align(Anchor::Left).Bind(content))
        .FillWidth()
        .Named(std::move(name));
}

// Builds one chest's panel. Whatever nodes it creates are bound through the references in panel,
// x1 and x10, so the same code serves the egg and the equipment chest.
Element<Node> StoreView::ChestPanelView(std::string title, const ChestPanel& panel, const ChestOffer& x1,
    const ChestOffer& x10)
{
    const auto buy = [](std::string label, const ChestOffer& offer) {
        auto button = kit::BuyButton(std::move(label)).AsColumn(0).Padding({12, 4, 12, 6 + kit::Lip});
        button->SetFontSize(38);
        return button.With(kit::Price(38).Bind(offer.cost)).Size(206, 140).Bind(offer.button);
    };
    auto level = Make<kit::BoxedText>("", kit::Outlined(36), kit::Framed(kit::Violet, kit::Radius::Round));
    auto picture = kit::Stack(kit::Rays(300), kit::RewardTile(ChestPicture).Bind(panel.picture),
        level.Padding(18, 4).At(Anchor::BottomRight, {0, 0}).Bind(panel.level))
                       .Size(ChestPicture + 20);
    auto bar =
        kit::ProgressBar(kit::BarColor::Experience, 44).Bind(panel.bar).With(kit::Label().FontSize(30).Bind(panel.xp));
    // The two buttons need 206 + 16 + 206 = 428 across, which fits the 460 left of 500 after the
    // side padding of 20 each.
    return kit::Panel(kit::InkHeading(std::move(title)), picture, bar,
        kit::Row(buy("x1", x1), buy("x10", x10)).Spacing(16))
        .Spacing(16)
        .Padding({20, 24, 20, 24 + kit::Lip})
        .Width(500);
}

// Maps a button to its pair of bound fields. Build uses it to bind them and OfferChests to fill
// them, so both agree on which node belongs to which offer.
StoreView::ChestOffer StoreView::OfferOf(ChestButton button)
{
    switch (button) {
    case ChestButton::X1Eggs: return {x1EggsChestButton, x1EggsChestCost};
    case ChestButton::X10Eggs: return {x10EggsChestButton, x10EggsChestCost};
    case ChestButton::X1Equipment: return {x1EquipmentChestButton, x1EquipmentChestCost};
    // Leaves the switch for the return below, so that every path returns a value without a default
    // case that would hide a forgotten button.
    case ChestButton::X10Equipment: break;
    }
    return {x10EquipmentChestButton, x10EquipmentChestCost};
}

// Only the four grids are emptied. The season pass's package and the chest panels are built once
// and stay, to be overwritten by the next fill.
void StoreView::Clear()
{
    for (const Bound<Node>* section :
        {&_dailyPacksContent, &_gemsPacksContent, &_coinsPacksContent, &_fragmentsPacksContent})
        (*section)->DestroyChildren();
    storeScroll->SetOffset(0);
}

void StoreView::ShowSeason(int season)
{
    _passSeasonNumber->SetText(fmt::format("Season {}", season));
}

Node& StoreView::SectionOf(StoreItemCategory category) const
{
    switch (category) {
    case StoreItemCategory::DailyDeals: return *_dailyPacksContent;
    case StoreItemCategory::GemsPacks: return *_gemsPacksContent;
    case StoreItemCategory::GoldPacks: return *_coinsPacksContent;
    case StoreItemCategory::FragmentsDeals: return *_fragmentsPacksContent;
    // Offers, for example, end here, since their package is reached through SeasonPassPackage and
    // not through a grid.
    default: throw std::invalid_argument(fmt::format("The store has no section for {}", NameOf(category)));
    }
}

StoreItemWidget& StoreView::AddTile(StoreItemCategory category)
{
    // The tile comes back empty, and the caller has to initialize it with an item.
    return SectionOf(category).Add(Make<StoreItemWidget>());
}

// Rewrites the picture, level, experience text and bar of one chest from the state. The fields
// must have been bound by Build.
void StoreView::ShowChestLevel(bool isEggChest, const ChestLevelState& state)
{
    const ChestPanel panel = isEggChest
        ? ChestPanel{eggChest, eggChestLevelText, eggChestXp, eggChestXpSlider}
        : ChestPanel{equipmentChest, equipmentChestLevelText, equipmentChestXp, equipmentChestXpSlider};
    // The chest is called in its panel what the panel calls it, so that its contents read the same name.
    Items::ItemState chest =
        Items::ItemState::CreateItem(Items::ItemType::LevelChest, 1).AddMetadata({{"id", state.chestId}});
    chest.name = std::string(isEggChest ? EggChestName : GearChestName);
    panel.picture->SetCurrency(chest, 2);
    panel.level->SetText(fmt::format("Lv. {}", state.level));
    panel.xp->SetText(state.xpText);
    panel.bar->SetValue(state.fill);
}

// Sets the price and the action of one chest button. The new action is handed over on each call,
// and the button's look is tied to the cost given here.
void StoreView::OfferChests(ChestButton button, const Items::ItemState& cost, std::function<void()> purchase)
{
    const ChestOffer offer = OfferOf(button);
    offer.cost->SetCurrency(cost, 2);
    offer.button->SetOnClick(std::move(purchase));
    FollowAffordability(*offer.button, cost);
}

} // namespace Store

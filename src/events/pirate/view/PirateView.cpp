/*
 * Lays out the pirate screen and gives the code that drives it small methods to fill it; it reads
 * no player data itself. Build makes the header, tabs, containers and footer and fills _tabs, on
 * which SetTabAction, CloseAllContainers and OpenTab rely, so it has to come first. A tap only
 * runs the action given to SetTabAction; the visible tab changes when something calls OpenTab. The
 * raid list is prepared by ResetRaid, SetRaidSize and SetupRaid, in that order.
 */
#include "events/pirate/view/PirateView.h"

#include "events/pirate/PirateService.h"

#include "events/pirate/view/PirateAdventureTile.h"
#include "events/pirate/view/PirateStoreTile.h"
#include "events/pirate/view/RaidPlayerTile.h"
#include "framework/utils/KGFormatUtils.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ReelScrollView.h"

namespace Pirate {
namespace {

constexpr float TabFontSize = 36;

// The fixed texts and icon of one boost row. The widgets that change later are kept in the
// BoostRow of the same index.
struct BoostLook {
    const char* title;
    const char* effect;
    GameSprite icon;
};

// In the order of the rows: damage, defence, resources defender, flags.
constexpr BoostLook Boosts[] = {
    {"x5 Damage", "Your raids hit five times as hard.", GameSprite::PirateAttackDamage},
    {"x5 Defense", "Raids on you lose most of their bite.", GameSprite::PirateDefense},
    {"Resources Defender", "Raiders carry nothing away.", GameSprite::PirateBadge},
    {"Idle Pirate", "Adventures bring twice the loot.", GameSprite::PirateFlag},
};

// Binds both parts of a scrolling list: the scroll view, whose offset ScrollToTop sets, and the
// column inside it, which takes the tiles.
Element<Node> List(Bound<ScrollView>& view, Bound<Node>& content)
{
    auto column = kit::Column().Spacing(16).FillWidth().Padding({kit::ScreenMargin, 24, kit::ScreenMargin, 32});
    return kit::ScrollList(column.Bind(content)).Bind(view);
}

} // namespace

void PirateView::Build()
{
    auto flags = kit::Counter(kit::Icon(GameSprite::PirateFlag, 64), kit::Quiet("Flags").FontSize(34), kit::Spacer(),
        kit::LightNumber("0").FontSize(48).Bind(flagsAmount))
                     .Size(Extent::Fill(), 84);
    auto header = kit::Header("scenery/header-pirate")
                      .With(kit::Title("Pirates"), flags, kit::Label().FontSize(32).Bind(pirateWorkersText));

    const auto tab = [](std::string label, std::string_view icon, Bound<kit::TabButton>& field) {
        return kit::Tab(std::move(label), icon).FontSize(TabFontSize).Bind(field);
    };
    auto tabs = kit::Row(tab("Voyages", "ui/scroll", adventuresButton), tab("Raid", "ui/skull", raidButton),
        tab("Store", "ui/shop", storeButton), tab("Upgrade", "ui/up", upgradeButton))
                    .Spacing(12)
                    .FillWidth()
                    .Padding({kit::ScreenMargin, 24, kit::ScreenMargin, 0});

    // Shares a stack with the raid list, and stays hidden until SetRaidSize is told there are no
    // rows.
    auto raidEmptyNote = kit::Quiet("No pirates sail this world yet.").At(Anchor::Top, {0, 80}).Hidden();
    auto containers =
        kit::Stack(kit::Stack(List(adventuresScrollView, adventuresContent)).Fill().Bind(adventuresContainer),
            kit::Stack(kit::Column(Make<kit::ReelScrollView>().Fill().Bind(raidReelScrollView))
                           .Fill()
                           .Padding({kit::ScreenMargin, 24, kit::ScreenMargin, 0}),
                raidEmptyNote.Bind(raidEmpty))
                .Fill()
                .Bind(raidContainer),
            kit::Stack(List(storeScrollView, storeContent)).Fill().Bind(storeContainer),
            kit::Stack(UpgradeTab()).Fill().Bind(upgradeContainer))
            .Fill();

    auto footer = kit::Footer().With(kit::BackButton().WithComponent<ButtonWrapper>(ButtonID::EnterHomeScreen));
    Add(kit::Page().With(header, tabs, containers, footer));
    // Filled only now, because it takes references to widgets bound above. The entries must keep
    // the order of PirateTab, whose values serve as indices: PirateTab::Store is 2 and must find
    // the store's button and container.
    _tabs = {Tab{adventuresButton, adventuresContainer}, Tab{raidButton, raidContainer},
        Tab{storeButton, storeContainer}, Tab{upgradeButton, upgradeContainer}};
    // The screen starts with no container visible and stays so until OpenTab is called.
    CloseAllContainers();
}

// The bound members come in by reference, so one layout serves attack and defense while each call
// fills its own text, input and button.
Element<Node> PirateView::UpgradeCard(std::string title, std::string_view icon, Bound<Text>& current,
    Bound<InputField>& input, Bound<kit::FaceButton>& button)
{
    auto field = kit::Field("1").Width(220).Bind(input);
    field->SetDigitsOnly(true);
    // With digits only, nine characters allow at most 999,999,999, which still fits a 32-bit
    // integer.
    field->SetCharacterLimit(9);
    auto price = kit::Note(fmt::format("{} flags a point", PirateService::FlagsPerPoint));
    return kit::Panel(kit::Icon(icon, 110),
        kit::Column(kit::InkHeading(std::move(title)), kit::Body().Bind(current), price).Align(Anchor::Left).Spacing(4),
        kit::Spacer(), field, kit::BuyButton("Buy").Width(200).Bind(button))
        .AsRow(24);
}

Element<Node> PirateView::BoostsPanel()
{
    auto rows = kit::Column().Spacing(16).FillWidth();
    for (std::size_t index = 0; index < std::size(Boosts); ++index) {
        const BoostLook& look = Boosts[index];
        // The index ties a look to its row, and Boost later hands out the same row. Boosts and
        // _boosts both have four entries; a fifth look needs a larger _boosts, since this access
        // is not bounds-checked.
        BoostRow& row = _boosts[index];
        // The row starts in its inactive state: this note is hidden and the one describing the
        // effect is visible.
        auto active = kit::Note().Tint(kit::Violet).Hidden().Into(row.activeText);
        auto inactive = kit::Note(look.effect).Into(row.inactiveObject);
        auto button = kit::BuyButton().Width(200).With(kit::Label("1 Day").FontSize(40).Into(row.priceText));
        // Stays disabled until code that fetches the row through Boost enables it.
        button->SetInteractable(false);
        button.Into(row.button);
        rows->Add(kit::Panel(kit::Icon(look.icon, 110),
            kit::Column(kit::InkHeading(look.title).FontSize(40), active, inactive).Align(Anchor::Left).Spacing(4),
            kit::Spacer(), button)
                .AsRow(24)
                .Named(fmt::format("boost{}", index)));
    }
    return kit::Column(kit::Divider(kit::Heading("Boosts").FontSize(44), kit::Lilac), rows).Spacing(16).FillWidth();
}

// Runs inside Build and fills the widgets that ShowUpgrade and Boost work on, so neither can be
// used before the screen is built.
Element<Node> PirateView::UpgradeTab()
{
    auto cards = kit::Column(kit::Divider(kit::Heading("Crew").FontSize(44), kit::Lilac),
        UpgradeCard("Attack", "ui/swords", currentDamageText, damageInput, upgradeDamageButton),
        UpgradeCard("Defense", "ui/shield", currentDefenseText, defenseInput, upgradeDefenseButton), BoostsPanel())
                     .Spacing(16)
                     .FillWidth()
                     .Padding({kit::ScreenMargin, 24, kit::ScreenMargin, 32});
    return kit::ScrollList(std::move(cards));
}

// The chosen tab takes no taps. It keeps the bright look of a chosen tab rather than the grey of a dead button.
void PirateView::SetTabAction(PirateTab tab, std::function<void()> action)
{
    const auto index = static_cast<std::size_t>(tab);
    // Whether the tab is chosen is looked up at the tap, not when the action is set, so one
    // handler stays right as tabs change. The action must not be empty, since calling an empty
    // std::function throws.
    _tabs.at(index).button->SetOnClick([this, index, action = std::move(action)] {
        if (!_tabs.at(index).chosen)
            action();
    });
}

void PirateView::CloseAllContainers()
{
    // Flag, look and container change together so that they always agree. With the flag cleared, a
    // tap runs the action again, even on the tab that was open last.
    for (Tab& tab : _tabs) {
        tab.chosen = false;
        tab.button->SetSelected(false);
        tab.container->SetActive(false);
    }
}

void PirateView::OpenTab(PirateTab tab)
{
    // Closing everything first means at most one tab is open, without having to remember the
    // previous one.
    CloseAllContainers();
    Tab& chosen = _tabs.at(static_cast<std::size_t>(tab));
    chosen.chosen = true;
    chosen.button->SetSelected(true);
    chosen.container->SetActive(true);
}

void PirateView::ShowFlags(std::int64_t flags)
{
    flagsAmount->SetText(KGFormatUtils::FormatCurrency(double(flags)));
}

void PirateView::ShowWorkers(int available, int total)
{
    pirateWorkersText->SetText(fmt::format("Available Pirates: {}/{}", available, total));
}

void PirateView::ClearAdventures()
{
    // References handed out by AddAdventureTile must not be used after this.
    adventuresContent->DestroyChildren();
}

Widgets::PirateAdventureTile& PirateView::AddAdventureTile()
{
    // The new tile has no adventure yet; the caller has to run its Initialize, which also starts
    // its updates.
    return adventuresContent->Add(Make<Widgets::PirateAdventureTile>());
}

void PirateView::ClearStore()
{
    storeContent->DestroyChildren();
}

Widgets::PirateStoreTile& PirateView::AddStoreTile()
{
    return storeContent->Add(Make<Widgets::PirateStoreTile>());
}

// Store moves the store list; any other value moves the adventure list.
void PirateView::ScrollToTop(PirateTab tab)
{
    (tab == PirateTab::Store ? storeScrollView : adventuresScrollView)->SetOffset(0);
}

void PirateView::ShowUpgrade(std::int64_t attack, std::int64_t defense,
    std::function<void(bool damage, const std::string& count)> upgrade)
{
    currentDamageText->SetText(fmt::format("Current: {}", attack));
    currentDefenseText->SetText(fmt::format("Current: {}", defense));
    // Both counts go back to 1 on every call, so a refresh discards what was typed.
    damageInput->SetText("1");
    defenseInput->SetText("1");
    // Each handler keeps its own copy of the callback and reads its field at the tap. The first
    // argument tells the two apart: true for attack, false for defense.
    upgradeDamageButton->SetOnClick([this, upgrade] { upgrade(true, damageInput->GetText()); });
    upgradeDefenseButton->SetOnClick([this, upgrade] { upgrade(false, defenseInput->GetText()); });
}

void PirateView::ResetRaid()
{
    raidReelScrollView->Reset();
    // The row count is not known yet, so the note is hidden until SetRaidSize decides.
    raidEmpty->SetActive(false);
}

void PirateView::SetRaidSize(int count, float rowHeight)
{
    raidReelScrollView->itemSize = rowHeight;
    raidReelScrollView->totalNumberItem = count;
    // The template only makes an empty row; RaidPlayerTile::Reload fills it for its index. Height,
    // count and template have to be in place before SetupRaid builds the rows.
    raidReelScrollView->rowTemplate = []() -> Element<kit::ReelBaseItem> { return Make<RaidPlayerTile>(); };
    raidEmpty->SetActive(count == 0);
}

void PirateView::SetupRaid()
{
    raidReelScrollView->Setup(0, "Pirate", nullptr, nullptr, nullptr, 1, GameSprite::PirateFlag);
}

} // namespace Pirate

/*
 * Draws one upgrade's tile and keeps it current. Build lays out a normal card and a locked one and
 * binds their parts to the members; Initialize fills in what stays fixed for an upgrade, and
 * Refresh sets everything that depends on the level, the stats or the player's currency. A press
 * goes to WorkshopService, and the tile changes only when the signal of that sale comes back.
 * Tiles hear of sales of every type, because one purchase can leave too little currency for
 * another.
 */
#include "progression/workshop/view/WorkshopUpgradeTile.h"

#include "base/Numbers.h"
#include "base/TextFormat.h"
#include "duels/DuelUtils.h"
#include "framework/utils/KGFormatUtils.h"
#include "progression/workshop/WorkshopService.h"
#include "shell/tutorials/TutorialItem.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"
#include "ui/widgets/KGSpeedyUpgradeButton.h"

namespace Workshop {
namespace {

using Duels::DuelUtils::FormulasMap;

constexpr float TileHeight = 184;
constexpr float PictureSize = 140;
constexpr float ButtonWidth = 270;
constexpr Insets CardPadding{18, 10, 20, 20};
constexpr Color TooDear = Color::Hex(0xFF9AA5);

// The colour groups related upgrades. Types without a case of their own, such as Dodge, take the
// neutral menu palette.
kit::Palette PaletteOf(WorkshopUpgradeType type)
{
    using enum WorkshopUpgradeType;
    switch (type) {
    case Attack:
    case PVPAttack: return kit::Palettes::Danger;
    case Health:
    case PVPHealth: return kit::Palettes::Buy;
    case DoubleDamage:
    case TripleDamage:
    case GoldDrop: return kit::Palettes::Secondary;
    case ExpDrop:
    case EnergyCapacity: return kit::Palettes::Primary;
    default: return kit::Palettes::Menu;
    }
}

Element<Box> PictureFrame(kit::Palette palette)
{
    return Make<Box>(kit::Glossy(palette, kit::Radius::Field)).Size(PictureSize).Padding({0, 0, 0, 8});
}

// Percentages go into the text as numbers, so that its format can choose their decimals.
TextArgument NextLevelEffect(DuelFormulaType formula, int level)
{
    using enum DuelFormulaType;
    // The first group passes the current level to the formula and gives a number rounded to two
    // decimals, half to even, so 0.125 becomes 0.12. The rest pass the level after it and give
    // finished text. At level 4 that is 4 for a gold drop and 5 for damage.
    switch (formula) {
    case WorkshopGoldDropEffect:
    case WorkshopExpDropEffect:
    case WorkshopDoubleDamageChanceEffect:
    case WorkshopTripleDamageChanceEffect:
    case WorkshopDodgeChanceEffect: return RoundHalfEven(FormulasMap(formula, level, 1), 2);
    default: return KGFormatUtils::FormatCurrency(FormulasMap(formula, SaturatingAdd(level, 1), 1), 2);
    }
}

} // namespace

// Makes every state at once, with the top-level mark and the locked card hidden. Refresh later
// only switches parts on and off, so it never has to rebuild the tile.
void WorkshopUpgradeTile::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(TileHeight);

    // The upgrade's type is not known yet, so the frame gets a neutral palette that Initialize
    // replaces.
    auto picture = PictureFrame(kit::Palettes::Menu).Bind(imageFrame).With(kit::Icon(104).Bind(image));
    auto button = Make<KGSpeedyUpgradeButton>("Upgrade").FontSize(34).AsColumn(0).Padding({12, 4, 12, 6 + kit::Lip});
    button->Add(kit::Price(46).Bind(priceText));
    // The button decides how many levels a press asks for; the service decides how many are sold.
    button->OnSpeedyUpgrade = [this](int combo) { Upgrade(combo); };
    // The top level still tells what one more would cost, as the designers want it; the button goes.
    auto maxed = kit::Column(Make<kit::BoxedText>("MAX", kit::Outlined(52), kit::Framed(kit::Gold, kit::Radius::Round))
                                 .Size(ButtonWidth, 84),
        kit::Price(40).Bind(maxedPriceText))
                     .Spacing(4);

    Add(kit::Panel(picture, Figures(), button.Size(ButtonWidth, 140).Bind(upgradeButton),
        maxed.Width(ButtonWidth).Hidden().Bind(maxLevelState))
            .AsRow(24)
            .Padding(CardPadding)
            .Fill()
            .Bind(card));
    Add(LockedCard().Hidden().Bind(lockState));
}

// The gain is bound as a node of its own, nextLevel, so that Refresh can hide its arrow and number
// together at the top level.
Element<Node> WorkshopUpgradeTile::Figures()
{
    auto title =
        kit::Row(kit::InkHeading().Align(Anchor::Left).FillWidth().Bind(nameText), kit::Chip().Bind(levelText));
    auto gain =
        kit::Row(kit::Icon("ui/up", 40), kit::InkNumber().FontSize(38).Tint(kit::Gain).Bind(nextLevelEffectText));
    auto effects = kit::Row(kit::InkNumber().Bind(effectText), gain.Spacing(6).Bind(nextLevel)).Spacing(32);
    return kit::Column(title.Spacing(8).FillWidth(), effects).Spacing(8).Align(Anchor::Left).FillWidth();
}

Element<Node> WorkshopUpgradeTile::LockedCard()
{
    auto condition = kit::Row(kit::Quiet("Unlocks at").FontSize(36), kit::LightBody().Bind(lockText)).Spacing(10);
    auto words = kit::Column(kit::Heading().FontSize(48).Bind(lockedNameText), condition).Spacing(4);
    return kit::Tray(PictureFrame(kit::Palettes::Disabled).With(kit::Icon("ui/lock", 88)),
        words.Align(Anchor::Left).FillWidth())
        .AsRow(24)
        .Padding(CardPadding.left, 10)
        .Fill()
        .BlockInput();
}

void WorkshopUpgradeTile::Awake()
{
    SignalBus::Get<WorkshopItemUpgradedSignal>().Subscribe(this, &WorkshopUpgradeTile::OnUpgraded);
}

// Keeps its own copy of the configuration, which later presses and refreshes read. The copy has to
// be made first, since Refresh at the end depends on it.
void WorkshopUpgradeTile::Initialize(const WorkshopUpgradeConfig& config)
{
    _config = config;
    SetName(NameOf(config.Type) + "Tile");
    nameText->SetText(config.Name);
    lockedNameText->SetText(config.Name);
    lockText->SetText(KGConditionExtensions::Description(config.Condition));
    imageFrame->SetStyle(kit::Glossy(PaletteOf(config.Type), kit::Radius::Field));
    image->SetSprite(SpritesService::GetSprite(config.SpriteId));
    // The workshop's tutorial shows the first upgrade's button.
    if (config.Type == WorkshopUpgradeType::Attack && !card->GetComponent<Tutorials::TutorialItem>())
        card->AddComponent<Tutorials::TutorialItem>(
            std::vector<Tutorials::TutorialItemData>{{Tutorials::TutorialId::Workshop, false, {{2, "upgradeButton"}}}},
            true);
    Refresh();
}

// Passes on whether the press is the repeat of a held button, so that a hold counts as one
// purchase. It does not refresh the tile; OnUpgraded does that, even when nothing was bought.
void WorkshopUpgradeTile::Upgrade(int combo)
{
    ServiceLocator::Get<WorkshopService>().Upgrade(_config, combo, upgradeButton->IsRepeat());
}

void WorkshopUpgradeTile::Refresh()
{
    const auto& workshop = ServiceLocator::Get<WorkshopService>();
    const int level = workshop.Data().GetStateLevel(_config.Type);
    levelText->SetText("Lv. " + KGFormatUtils::FormatLevel(level));
    effectText->SetText(FormatText(_config.EffectFormat, workshop.GetTotalEffectValue(_config.Type)));
    nextLevelEffectText->SetText(
        FormatText(_config.NextLevelEffectFormat, NextLevelEffect(_config.EffectFormulaType, level)));

    // Exactly one of the two cards is shown.
    const bool isLocked = !IsConditionMet(_config.Condition);
    card->SetActive(!isLocked);
    lockState->SetActive(isLocked);

    // An upgrade without a top level is never maxed. With a top level of 50, the mark appears at
    // level 50 itself.
    const bool isMaxed = _config.MaxLevel && level >= *_config.MaxLevel;
    maxLevelState->SetActive(isMaxed);
    nextLevel->SetActive(!isMaxed);
    upgradeButton->SetActive(!isMaxed);

    // The price of a single level, although a press may ask for more.
    const double price = FormulasMap(_config.PriceFormulaType, level, 1);
    const bool canPay = Items::ItemState::CreateItem(_config.PriceCurrency, -price).ItCanBeUse();
    // A locked upgrade cannot be bought even with enough currency. The colour below depends on the
    // currency alone.
    upgradeButton->SetInteractable(canPay && !isLocked);
    priceText->SetTextColor(canPay ? White : TooDear);
    // The task runs on by itself, because the first time it needs a frame more than Refresh can
    // wait.
    ShowPrice(price).Forget();
}

// The first call sets both prices to 0 and waits a frame before it shows the real one. Later calls
// show theirs at once, because the exchange has cleared the flag.
Task<> WorkshopUpgradeTile::ShowPrice(double price)
{
    if (std::exchange(_firstInitialize, false)) {
        priceText->SetCurrency(_config.PriceCurrency, 0, 2);
        maxedPriceText->SetCurrency(_config.PriceCurrency, 0, 2);
        co_await NextFrame();
    }
    priceText->SetCurrency(_config.PriceCurrency, price, 2);
    maxedPriceText->SetCurrency(_config.PriceCurrency, price, 2);
}

Task<> WorkshopUpgradeTile::OnUpgraded(WorkshopItemUpgradedSignalPayload upgrade)
{
    // Only the tile whose level rose bounces; a press that bought nothing leaves the picture
    // still.
    if (upgrade.Type == _config.Type && upgrade.Combo > 0) {
        // An earlier bounce may still be running in quick presses, and two tweens would pull at
        // the same scale. The new one starts again from 1.3 and settles at 1 in a quarter of a
        // second.
        _bounce.Kill();
        image->SetScale(1.3f);
        _bounce = Tweens::Scale(*image, 1, 0.25f).SetEase(Ease::OutBack);
    }
    // The sale has raised the level, but the stats change only at the service's next tick.
    // Refreshing at once would show the new level beside the old total.
    co_await NextFrame();
    Refresh();
}

} // namespace Workshop

/*
 * Shows one booster as a row with two faces: an open one with a button, and a locked one with the
 * text of its condition. Build makes the nodes behind the bound fields, so it has to run before
 * Initialize or Refresh. Initialize stores the config in Data, picks the face and ends with
 * Refresh, which can then be called again whenever the amount or the cooldown changes. A tap
 * changes nothing here; it only sends a signal with the booster's type.
 */
#include "duels/view/DuelBoosterView.h"

#include "base/TextFormat.h"
#include "duels/DuelsSignals.h"
#include "items/ItemsSignals.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

#include <cmath>

namespace Duels {
namespace {

// A remaining cooldown below this counts as over, so a leftover such as 0.0005 neither shows the
// shade nor holds back a tap.
constexpr float CooldownShown = 0.001f;

// Timer yellow, mana blue, experience purple, damage red.
kit::Palette PaletteOf(Items::EntityType entity)
{
    // An entity without a case of its own falls through to red.
    switch (entity) {
    case Items::EntityType::TimerBooster: return kit::Palettes::Primary;
    case Items::EntityType::ManaBooster: return kit::Palettes::Secondary;
    case Items::EntityType::ExperienceBooster: return {Color::Hex(0xB574FF), Color::Hex(0x7A3FC8)};
    default: return kit::Palettes::Danger;
    }
}

// The button is dark with a lip of the booster's colour, so that its texts can take that colour and still read.
constexpr Color ButtonFace = Color::Hex(0x4B3C96);

} // namespace

void DuelBoosterView::Build()
{
    SetWidth(Extent::Fill());
    auto button = kit::SecondaryButton().Bind(boosterButton).Size(Extent::Fill(), 150);
    button->Label().SetActive(false);
    button->SetOnClick([this] { OnBoosterClicked(); });

    auto picture = kit::Stack(kit::Icon(96).Bind(icon),
        Make<Box>(kit::Night.WithAlpha(0.7f), kit::Radius::Button).Cover().Hidden().Bind(durationIndicator));
    auto texts = kit::Column(kit::Label().FontSize(40).Bind(effectText), kit::Label().FontSize(30).Bind(durationText))
                     .Spacing(0)
                     .Align(Anchor::Left);
    auto owned = kit::Stack(kit::Chip("", kit::Night).Bind(amountText)).Bind(amountContainer);
    auto price = kit::Stack(kit::Counter(kit::LightAmount(34).Bind(costView))).Bind(priceContainer);
    // The contents lie on top of the button, so their input is off and they do not take the tap
    // meant for it.
    button->Add(kit::Row(std::move(picture), std::move(texts), kit::Spacer(), std::move(owned), std::move(price))
            .Spacing(16)
            .FillWidth()
            .Apply([](Node& node) { node.SetInputEnabled(false); }));

    auto unlocked = kit::Stack(std::move(button)).FillWidth().Bind(unlockContainer);
    auto locked = kit::Tray(kit::Row(kit::Icon("ui/lock", 72), kit::Quiet().Bind(conditionText)))
                      .Size(Extent::Fill(), 150)
                      .Hidden()
                      .Bind(lockContainer);
    // The info button sits beside the two faces, not inside one, so it stays in reach while the
    // booster is locked.
    Add(kit::Stack(std::move(unlocked), std::move(locked),
        kit::Tappable(kit::Icon("ui/info", 56)).Size(kit::TouchSize).At(Anchor::TopRight, {30, -30}).Bind(infoButton))
            .FillWidth());
    SetHeight(150);
}

DuelBoosterView& DuelBoosterView::Initialize(const DuelBoosterConfigData& data, int initialAmount)
{
    Data = data;
    // The face is chosen here and not in Refresh, so a condition that is met later shows only
    // after another Initialize.
    const bool open = KGConditionExtensions::IsConditionMet(data.Condition);
    lockContainer->SetActive(!open);
    unlockContainer->SetActive(open);
    durationText->SetText(FormatText(data.DurationFormat, data.Duration));
    effectText->SetText(FormatText(data.EffectFormat, data.Effect));
    conditionText->SetText(KGConditionExtensions::Description(data.Condition));
    effectText->SetActive(true);
    durationText->SetActive(data.Duration > 0);
    // The entity is copied into the handler, which outlives the data reference.
    infoButton->SetOnClick([entity = data.Entity] { SignalBus::Get<Items::ShowEntityInfoSignal>().Invoke(entity); });
    costView->SetCurrency(GameSprite::Gems, data.GemCost, 2);
    icon->SetSprite(SpritesService::GetSprite(data.SpriteId));
    icon->SetGrey(!open);
    priceContainer->SetActive(initialAmount == 0);
    const kit::Palette colour = PaletteOf(data.Entity);
    boosterButton->SetPalette({ButtonFace, colour.lip});
    effectText->SetColor(colour.face);
    durationText->SetColor(colour.face);
    // The field is declared as plain Text, so this cast holds only as long as Build makes it with
    // kit::Chip.
    static_cast<kit::BoxedText&>(*amountText).SetBoxColor(colour.face);
    // Refresh reads Data.Cooldown, so Data has to be set by now.
    Refresh(initialAmount, 0);
    return *this;
}

void DuelBoosterView::Refresh(int amount, float cooldown)
{
    durationIndicator->SetActive(cooldown >= CooldownShown);
    // The check avoids a division by zero. With a cooldown of 20 and 5 left the share is 0.25; the
    // clamp keeps a value above the configured cooldown at full height.
    if (Data.Cooldown > 0) {
        // The shade shrinks from the top as the booster recovers.
        const float share = std::clamp(cooldown / float(Data.Cooldown), 0.0f, 1.0f);
        durationIndicator->SetScale({1, share});
        durationIndicator->SetPivot({0.5f, 1});
    }
    // Amount and price take turns: 3 owned shows the amount, 0 shows the gem price.
    amountContainer->SetActive(amount > 0);
    priceContainer->SetActive(amount == 0);
    amountText->SetText(std::to_string(amount));
}

void DuelBoosterView::OnBoosterClicked()
{
    // The shade doubles as the cooldown state, so what Refresh last set decides whether a tap
    // counts. The amount is not checked: a tap with none owned is sent too, and the receiver has
    // to deal with the price.
    if (KGConditionExtensions::IsConditionMet(Data.Condition) && !durationIndicator->IsActive())
        SignalBus::Get<BoosterClickedSignal>().Invoke(Data.Type);
}

} // namespace Duels

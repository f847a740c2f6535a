/*
 * Takes a booster from the button press through payment to its effect. UseBooster charges the
 * player, starts the effect method of that type, and then tells analytics and the signal
 * listeners. The effect methods serve either side through isEnemy and write to _data without
 * checking it, so they need a duel to exist. Timer and mana act at once, while damage and
 * experience raise a factor, wait, and take it back.
 */
#include "duels/DuelsService.h"

#include "duels/DuelsTask.h"
#include "duels/DuelsTimespan.h"
#include "duels/view/DuelBoosterView.h"
#include "duels/view/DuelsScreenView.h"
#include "items/ItemState.h"
#include "player/analytics/AnalyticsService.h"
#include "ui/kit/Buttons.h"
#include "ui/notifications/NotificationService.h"
#include "ui/notifications/NotificationSignals.h"

// The four boosters of the duel screen: paid from stock or in gems, then resting for their cooldown.
namespace Duels {
namespace {

using Items::ItemState;
using Items::ItemType;

constexpr float ToolTipParentWidth = 5;

} // namespace

void DuelsService::OnBoostersTabClicked()
{
    ShowBoosters(!_screen->boosterContainer->IsActive());
}

void DuelsService::ShowBoosters(bool shown)
{
    _screen->boosterContainer->SetActive(shown);
    // While the panel is open the back key closes it, rather than pausing the duel.
    _screen->boostersTabButton->SetAnswersBackKey(shown);
}

void DuelsService::UseBooster(DuelBoosterType booster)
{
    // A booster is for a duel that is being fought, not for one that is ending.
    if (!_data || !_data->duelIsActive)
        return;
    const DuelBoosterConfigData* row = Configuration.boostersConfig.Find(booster);
    if (!row)
        return;
    // Needed just as the starting point of the reward note; without a button the booster still
    // works and the note is left out.
    Ref<DuelBoosterView> button;
    for (const auto& view : _dynamicBoosters)
        if (view && view->Data.Type == booster) {
            button = view;
            break;
        }

    const int owned = Data().GetBoosterAmount(booster);
    // The negative amount makes this a payment: it is tested and used when the stock is empty, and
    // replaced below when it is not.
    ItemState note = ItemState::CreateItem(ItemType::Gems, -row->GemCost);
    if (owned <= 0) {
        if (!note.ItCanBeUse()) {
            _notificationService->NotifyMessage({"Not enough gems!", ToastColor::Failure});
            return;
        }
        note.Use();
    } else {
        Data().SetBoosterAmount(booster, owned - 1);
        // This item is for display, as the stock has already been reduced. Every booster's name
        // must also be an ItemType name, or value() throws.
        note = ItemState::CreateItem(ParseEnum<ItemType>(NameOf(booster)).value(), -1);
    }
    if (button)
        SignalBus::Get<NotifyRewardSignal>().Invoke({Ref<Node>(button->Icon()), note.SpriteId(), note.amount, 0.85f});

    switch (booster) {
    case DuelBoosterType::DamageBooster:
        UseDamageBooster(false).Forget();
        SignalBus::Get<DamageBoosterUsedSignal>().Invoke();
        break;
    case DuelBoosterType::TimerBooster:
        UseTimerBooster(false);
        SignalBus::Get<TimerBoosterUsedSignal>().Invoke();
        break;
    case DuelBoosterType::ManaBooster:
        UseManaBooster(false);
        SignalBus::Get<ManaBoosterUsedSignal>().Invoke();
        break;
    case DuelBoosterType::ExperienceBooster:
        UseExperienceBooster(false).Forget();
        SignalBus::Get<ExperienceBoosterUsedSignal>().Invoke();
        break;
    }
    _analyticsService->Send(AnalyticEvent::BoosterUsed, {{"type", NameOf(booster)}});
    SignalBus::Get<BoosterUsedSignal>().Invoke(booster);
}

void DuelsService::ApplyBoosterCooldown(DuelBoosterType booster, bool isEnemy)
{
    const DuelBoosterConfigData* row = Configuration.boostersConfig.Find(booster);
    // A booster without a settings row gets a cooldown of 0.
    _data->BoostersCooldown(isEnemy)[booster] = row ? float(row->Cooldown) : 0.0f;
}

// Both sides share one clock, so isEnemy affects the cooldown and the tooltip but not who gains
// the time.
void DuelsService::UseTimerBooster(bool isEnemy)
{
    ApplyBoosterCooldown(DuelBoosterType::TimerBooster, isEnemy);
    const float effect = Configuration.boostersConfig.At(DuelBoosterType::TimerBooster).Effect;
    // The tooltip shows whole seconds, while the clock gets the full effect: 7.5 would show as 7.
    _screen->TimerToolTipContainer->Add(ToolTip::Make()).InitializeTimeAdded(int(effect), isEnemy, ToolTipParentWidth);
    _data->timeLeft += effect;
}

void DuelsService::UseManaBooster(bool isEnemy)
{
    ApplyBoosterCooldown(DuelBoosterType::ManaBooster, isEnemy);
    // A fraction of the effect is dropped before either side receives it.
    const int amount = int(Configuration.boostersConfig.At(DuelBoosterType::ManaBooster).Effect);
    if (isEnemy)
        _data->enemyCurrentMana += amount;
    else
        GainMana(amount);
}

// The boost lasts exactly as long as the configured cooldown. Multiplying and dividing, rather
// than setting the factor to 1, leaves other boosts on the same factor in place: 3 becomes 6 with
// an effect of 2, then 3 again.
Task<> DuelsService::UseDamageBooster(bool isEnemy)
{
    ApplyBoosterCooldown(DuelBoosterType::DamageBooster, isEnemy);
    const DuelBoosterConfigData row = Configuration.boostersConfig.At(DuelBoosterType::DamageBooster);
    // The factor that was multiplied in is divided out again, whatever the settings say by then.
    const double effect = row.Effect;
    _data->DamageFactor(isEnemy) *= effect;
    // Remembered before the wait, because _data may belong to another duel afterwards. Without the
    // check, an effect of 2 would pull a new duel's factor from 1 down to 0.5.
    const std::uint64_t duel = _duelNumber;
    co_await DuelsTask::Delay(DuelsTimespan::FromSeconds(row.Cooldown));
    if (IsCurrent(duel))
        _data->DamageFactor(isEnemy) /= effect;
}

// Works as UseDamageBooster does, on the experience factor.
Task<> DuelsService::UseExperienceBooster(bool isEnemy)
{
    ApplyBoosterCooldown(DuelBoosterType::ExperienceBooster, isEnemy);
    const DuelBoosterConfigData row = Configuration.boostersConfig.At(DuelBoosterType::ExperienceBooster);
    // Converted once, so that the same Decimal is multiplied in and divided out.
    const Decimal effect(double(row.Effect));
    _data->ExpFactor(isEnemy) *= effect;
    const std::uint64_t duel = _duelNumber;
    co_await DuelsTask::Delay(DuelsTimespan::FromSeconds(row.Cooldown));
    if (IsCurrent(duel))
        _data->ExpFactor(isEnemy) /= effect;
}

} // namespace Duels

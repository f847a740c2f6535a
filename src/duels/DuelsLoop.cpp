/*
 * Drives a duel frame by frame and answers what happens in it. Tick first draws health, prices and
 * boosters from _data, then, only in a running and unpaused fight, moves time, cooldowns and mana
 * on and ends the duel at zero. Mana spent or gained in one go passes through SpendMana and
 * GainMana, which also show the change. Attacks and skills come in as signals from the slots and
 * pick their targets on one of the boards. Handlers return early without _data, as a signal may
 * come when no duel is set up.
 */
#include "duels/DuelsService.h"

#include "duels/view/DuelBoardView.h"
#include "duels/view/DuelBoosterView.h"
#include "duels/view/DuelsScreenView.h"
#include "engine/Runtime.h"
#include "engine/tweens/Tween.h"
#include "items/eggs/EggConfig.h"
#include "shell/tutorials/view/IdleHandMovement.h"
#include "skills/IDuelSkillManager.h"
#include "ui/animation/KGBlinkingAnimation.h"
#include "ui/animation/KGShowHideAnimationItem.h"
#include "ui/kit/Kit.h"
#include "ui/notifications/NotificationService.h"
#include "ui/rewards/KGRewardView.h"

#include <algorithm>

// The duel once it runs: the clock and the mana, summoning and dropping, pause, and the answers to the slots'
// attacks and skills.
namespace Duels {
namespace {

using Items::ItemType;

constexpr float ManaNumberParentWidth = 5;
// Once this much time or less is left in the arena, summoning and the holder are locked.
constexpr float ArenaLockSeconds = 90;
// Where a running cooldown stops; its entry stays in the map and does not reach 0.
constexpr float LeastCooldown = 0.0001f;
constexpr Color Red{1, 0, 0, 1};
constexpr Color LightBlue{0.5142844f, 0.7229764f, 0.8584906f, 1};

} // namespace

void DuelsService::Tick()
{
    if (!_data)
        return;
    DuelData& data = *_data;
    DuelsScreenView& screen = *_screen;

    // The screen follows the duel before the start and during a pause too.
    const double beginning = screen.enemyBoard->GetBeginningTotalHealth();
    // Health lost as a share: 200 at first and 50 left gives 0.75, shown as 75%. A board that
    // began without health counts as 0, which avoids a division by zero.
    const double share = beginning > 0 ? 1 - screen.enemyBoard->GetCurrentTotalHealth() / beginning : 0;
    screen.duelProgress->SetValue(float(share));
    screen.duelProgressText->SetText(std::to_string(int(std::round(share * 100))) + "%");
    screen.currentManaView->SetCurrency(ItemType::Mana, data.currentMana.ToInt(), 2);
    // The same sum as in Summon, so the price shown is the one charged.
    const int summonPrice = (Decimal(Configuration.manaRequireToSummon) * data.playerSummonPriceFactor).ToInt();
    screen.manaRequireView->SetCurrency(ItemType::Mana, summonPrice, 2);
    screen.manaRequireView->SetTextColor(data.currentMana < summonPrice ? Color::Hex(0xFF6B7A) : White);
    screen.holderView->RefreshView(data.playerDropPriceFactor);
    screen.holderView->RefreshAffordability(data.currentMana, data.playerDropPriceFactor);
    for (const auto& booster : _dynamicBoosters)
        if (booster)
            booster->Refresh(Data().GetBoosterAmount(booster->Data.Type),
                data.boostersCooldown.GetOr(booster->Data.Type, 0));

    if (!data.duelIsActive || data.duelIsPaused)
        return;

    const float delta = DeltaTime();
    const float speed = float(data.battleSpeedFactor.ToDouble());
    // The duel's time runs at battle speed: at speed 2 a frame of 0.02 seconds takes off 0.04.
    data.timeLeft -= delta * speed;

    const bool locked = data.currentMode == DuelMode::PVP && data.timeLeft <= ArenaLockSeconds;
    screen.summonButtonLockContainer->SetActive(locked);
    screen.summonButton->SetInteractable(!locked); // The lock sits on the button, and would pass a tap on to it.
    screen.holderView->RefreshLockState(locked);

    for (auto* cooldowns : {&data.boostersCooldown, &data.enemyBoostersCooldown})
        for (auto& [type, cooldown] : *cooldowns)
            cooldown = std::max(cooldown - delta * speed, LeastCooldown);

    const Decimal income = Decimal(Configuration.BaseManaGenerator) * Decimal(double(delta));
    // A base of 2, half a second, a factor of 1.5 and speed 2 give 3 mana. Both sides share the
    // base and the speed and differ only by their own factor.
    data.currentMana += income * data.manaGenerateFactor * data.battleSpeedFactor;
    data.enemyCurrentMana += income * data.enemyManaGenerateFactor * data.battleSpeedFactor;

    const bool urgent = data.timeLeft <= float(Configuration.UrgentDuration);
    screen.ShowTimer(std::max(data.timeLeft, 0.0f), urgent);
    const double now = Runtime::Current().Time();
    // One pulse a second on the runtime's clock, whatever the battle speed. The reset to 0 below
    // lets a later urgent phase pulse from its first frame.
    if (urgent && now - _lastUrgentAnimationTime >= 1) {
        AnimateTimerUrgentScale();
        _lastUrgentAnimationTime = now;
    } else if (!urgent) {
        _lastUrgentAnimationTime = 0;
    }
    _wasUrgentLastFrame = urgent;

    // Must stay last: a defeat has no pause and may run through to QuitDuels, which empties _data
    // and leaves `data` dangling.
    if (data.timeLeft <= 0.001f)
        OnTimeout();
}

void DuelsService::OnTimeout()
{
    DeactivateDuel(false, "timeout").Forget();
}

void DuelsService::AnimateTimerUrgentScale()
{
    Node& timer = *_screen->timerComponent;
    // A pulse still running is stopped first, or two would pull at the same scale.
    _timerPulse.Kill();
    _timerPulse = Engine::Tweens::Sequence(timer)
                      .Append(Engine::Tweens::Scale(timer, 1.3f, 0.2f).SetEase(Ease::OutQuad))
                      .Append(Engine::Tweens::Scale(timer, 1.0f, 0.2f).SetEase(Ease::InOutQuad));
}

void DuelsService::ResetTimerScale()
{
    _timerPulse.Kill();
    _screen->timerComponent->SetScale(1);
}

// Does not check the price: Summon and DropAction compare it with the mana before they call.
void DuelsService::SpendMana(Decimal price)
{
    _data->currentMana -= price;
    ShowManaChange(price.ToInt(), false);
}

void DuelsService::GainMana(Decimal amount)
{
    _data->currentMana += amount;
    ShowManaChange(amount.ToInt(), true);
}

void DuelsService::ShowManaChange(int amount, bool gained)
{
    // The mana's text flashes a colour and pops for half a second.
    KGBlinkingAnimation::Blink(_screen->currentManaView->AmountText(), gained ? LightBlue : Red, 0.5f, 1.3f).Forget();
    ToolTip& number = _screen->ManaToolTipContainer->Add(ToolTip::Make());
    if (gained)
        number.InitializeManaIncrease(amount, ManaNumberParentWidth);
    else
        number.InitializeManaReduce(amount, ManaNumberParentWidth);
}

// Also works before the fight starts, since only _data is asked for. The price is taken last, so a
// refused summon costs nothing.
void DuelsService::Summon()
{
    if (!_data)
        return;
    // The first summon of the guided level moves it from part 2 to part 3, where the player drags
    // the egg to the board.
    if (_screen->firstLevelFtuePart2->IsActive()) {
        _screen->firstLevelFtuePart2->SetActive(false);
        _screen->firstLevelFtuePart3->SetActive(true);
        _screen->startButton->SetActive(false);
        ShowDragHint();
    }
    const int price = (Decimal(Configuration.manaRequireToSummon) * _data->playerSummonPriceFactor).ToInt();
    if (_data->currentMana < price) {
        _notificationService->NotifyMessage({"Not enough mana to Summon!", ToastColor::Failure});
        return;
    }
    if (!_screen->holderView->Summon(_data->DrawEgg(false), _data->playerDropPriceFactor))
        return;
    SpendMana(price);
}

// The finger drags from the holder's first place, where the first summon lands, to a free place in the front row.
void DuelsService::ShowDragHint()
{
    const DuelBoardView& board = *_screen->playerBoard;
    std::vector<DuelBoardSlotView*> free =
        board.FilterSlots([](const DuelBoardSlotView& slot) { return !slot.HasEgg(); });
    if (free.empty())
        return;
    // The middle of the front row comes first; with five columns that is column 2, counted from 0.
    // If it is taken, the first free slot of the board is used, whatever its row.
    DuelBoardSlotView* target =
        board.At(0, DuelBoardView::Columns / 2).HasEgg() ? free.front() : &board.At(0, DuelBoardView::Columns / 2);
    auto* finger = _screen->dragHint->GetComponent<Tutorials::TutorialFingerDrag>();
    finger->startPos = &_screen->holderView->Item(0);
    finger->endPos = target;
    _screen->dragHint->SetActive(true);
}

// True means that the price is already paid and the drop must go on; false leaves the mana as it
// was.
bool DuelsService::DropAction(const Eggs::EggInfo& egg)
{
    if (!_data)
        return false;
    const int price = (egg.Config().ManaRequire * _data->playerDropPriceFactor).ToInt();
    if (_data->currentMana < price) {
        _notificationService->NotifyMessage({"Not enough mana!", ToastColor::Failure});
        return false;
    }
    SpendMana(price);
    return true;
}

void DuelsService::PauseDuels()
{
    if (!_data)
        return;
    _screen->pausePopUp->SetActive(true);
    // The arena shows the pop-up but runs on, since neither the flag nor the boards are touched.
    if (_data->currentMode == DuelMode::PVP)
        return;
    _data->duelIsPaused = true;
    _screen->enemyBoard->PauseBoard();
    _screen->playerBoard->PauseBoard();
}

void DuelsService::ResumeDuels()
{
    _screen->pausePopUp->SetActive(false);
    if (!_data)
        return;
    _data->duelIsPaused = false;
    _screen->enemyBoard->ResumeBoard();
    _screen->playerBoard->ResumeBoard();
}

DuelBoardView& DuelsService::Board(bool isEnemy) const
{
    return isEnemy ? *_screen->enemyBoard : *_screen->playerBoard;
}

// Picks targets on the board across from the attacker, with AOE as their number, and gives each
// the full hit: 100 damage at a factor of 1.5 is 150 for each.
void DuelsService::OnBrawlixAttacked(const BrawlixAttackPayload& payload)
{
    if (!_data || !payload.Attacker || !payload.Attacker->currentEgg)
        return;
    DuelBoardSlotView& attacker = *payload.Attacker;
    const DuelBoardView& targetBoard = Board(!payload.IsEnemy);
    const Eggs::EggConfig& config = attacker.currentEgg->Config();
    const int amount = attacker.currentEgg->AOE();
    const std::vector<int> safe = payload.SafeSlotIds ? *payload.SafeSlotIds : std::vector<int>{};
    // Slots without an egg, slots under PhantomVeil and the ids in the payload's list are passed
    // over.
    const auto canBeHit = [&safe](const DuelBoardSlotView& slot) {
        return slot.HasEgg() && slot.activeSkillsCounter.GetOr(DuelSkill::PhantomVeil, 0) == 0 &&
            std::ranges::find(safe, slot.uniqueId) == safe.end();
    };
    // The attacker's own override goes before its egg's setting; None means no override.
    const DuelsVulnerableEggAlgo algo =
        attacker.overrideSTG != DuelsVulnerableEggAlgo::None ? attacker.overrideSTG : config.STG;
    const std::vector<DuelBoardSlotView*> targets = targetBoard.GetVulnerableEgg(amount, canBeHit, algo);
    const double factor = payload.IsEnemy ? _data->enemyDamageFactor : _data->damageFactor;
    // Held as references that can be tested: a hit runs other code, after which a later target or
    // the attacker may be gone.
    std::vector<Ref<DuelBoardSlotView>> held(targets.begin(), targets.end());
    const Ref<DuelBoardSlotView> attackerRef = payload.Attacker;
    for (const auto& target : held)
        if (target && attackerRef)
            target->OnBeenAttacked(*attackerRef, factor * payload.TotalDMG, DuelDamageTooltipType::Normal);
}

void DuelsService::OnBrawlixSkillActivated(const BrawlixSkillActivationPayload& payload)
{
    if (!_data || !payload.Source || !payload.Source->currentEgg)
        return;
    IDuelSkillManager* manager = Configuration.GetSkillManager(payload.Source->currentEgg->Config().Skill);
    if (!manager)
        return;
    const DuelOwnerData& side = payload.Source->enemySlot ? _data->enemyOwnerData : _data->playerOwnerData;
    // The manager asks for the targets when it needs them, perhaps later, so the payload is copied
    // and GetTargets checks the source again.
    manager->Activate(side, *payload.Source, [this, payload] { return GetTargets(payload); });
}

std::vector<DuelBoardSlotView*> DuelsService::GetTargets(const BrawlixSkillActivationPayload& payload)
{
    if (!payload.Source || !payload.Source->currentEgg)
        return {};
    DuelBoardSlotView& source = *payload.Source;
    const IDuelSkillManager* manager = Configuration.GetSkillManager(source.currentEgg->Config().Skill);
    if (!manager)
        return {};
    switch (manager->TargetType()) {
    case SkillTargetType::Self: return {&source};
    case SkillTargetType::External: return {};
    case SkillTargetType::Team:
    case SkillTargetType::Enemies: {
        // enemySlot tells the source's side: for an enemy egg, Team is the enemy board and Enemies
        // the player's.
        const bool enemyBoard = manager->TargetType() == SkillTargetType::Team ? source.enemySlot : !source.enemySlot;
        return Board(enemyBoard)
            .GetVulnerableEgg(
                manager->Targets(source.currentEgg->State.stars),
                [manager](const DuelBoardSlotView& slot) { return manager->Filter(slot); }, manager->LookupAlgo());
    }
    }
    return {};
}

void DuelsService::OnDamageDealt(const DamageDealtPayload& payload)
{
    // Only the player's damage counts; in a boss fight QuitDuels hands it in as the score.
    if (_data && payload.Source == DuelSource::Player)
        _data->totalDamageDealt += payload.TotalDamage;
}

void DuelsService::OnGenerateExternalMana(const GenerateExternalManaPayload& payload)
{
    if (!_data)
        return;
    if (payload.Source == DuelSource::Player)
        GainMana(payload.Amount);
    else
        _data->enemyCurrentMana += payload.Amount;
}

} // namespace Duels

#pragma once

#include "duels/DuelData.h"
#include "duels/DuelsConfiguration.h"
#include "duels/DuelsNamespace.h"
#include "duels/DuelsSignals.h"
#include "engine/tweens/Tween.h"
#include "framework/services/KGService.h"
#include "shell/tutorials/TutorialId.h"
#include "ui/home/HomeMode.h"

#include <optional>

namespace KGInfrastructure {
class AnalyticsService;
class FeatureUnlockService;
class HomeService;
class NotificationService;
class PopUpService;
class ProgressBarService;
class ScreenService;
} // namespace KGInfrastructure

namespace Duels {

class DuelBoardSlotView;
class DuelBoardView;
class DuelBoosterView;
class DuelPanelView;
class DuelsScreenView;
class DuelsTestAccess;
struct BattleRushActivatedPayload;
struct DropDiscountActivatedPayload;
struct ManaFountainActivatedPayload;
struct ManaSurgeActivatedPayload;
struct ReduceEnemyManaPayload;
struct SummonTaxActivatedPayload;
struct SummonWeaknessActivatedPayload;
struct SummonerBlessingActivatedPayload;

// Runs every battle, one at a time, on the duel screen: the stage duels of the ladder, the arena, the world boss and
// the farm all come in through EnterDuels. It also fills the home screen's stage tab.
//
// A duel waits for the start button after its entry. From then on the slots charge and announce their attacks and
// skills, and this service answers them, runs the clock and the mana, and ends the duel when a board is cleared or the
// clock runs out. Every wait of a duel ends with it.
class DuelsService : public KGService<DuelsConfiguration, DuelsNamespace> {
public:
    DuelsService(DuelsScreenView& screen, DuelPanelView& panel);

    void Initialize() override;
    void Deinitialize() override;

    // Starts an entry and returns at once. Without enemy data the stage ladder decides the enemy. `paid` is what the
    // caller spent on the entry, such as a ticket (negative amounts): an entry that fails gives it back.
    void EnterDuels(DuelMode mode, std::optional<DuelOwnerData> enemyOwnerData = {},
        std::vector<Eggs::EggInfo> enemyEggs = {}, double bossDamageDecrease = 0,
        std::vector<Items::ItemState> paid = {});

    // The battle speed while a duel is active, and otherwise 1.
    Decimal DuelSpeed() const;

    void ShowCurrentStage();
    void SetBattleSpeed();

    void StartDuel();
    void Summon();
    // Pays for putting an egg from the holder on the board. False when the mana does not suffice.
    bool DropAction(const Eggs::EggInfo& egg);
    void PauseDuels();
    void ResumeDuels();

    void UseBooster(DuelBoosterType booster);
    void OnBoostersTabClicked();
    void ShowBoosters(bool shown);

    // End the running duel, as the debug options and the quit buttons do.
    void OnWin(const std::string& source);
    void OnLose(const std::string& source);

    // The next-stage button of the home panel.
    void CompleteStage();

    // Null outside a duel.
    const DuelData* Duel() const { return _data ? &*_data : nullptr; }
    bool IsAvailable() const { return _isAvailable; }

private:
    friend class DuelsTestAccess;

    Task<> EnterDuelsAsync(DuelMode mode, std::optional<DuelOwnerData> enemyOwnerData,
        std::vector<Eggs::EggInfo> enemyEggs, double bossDamageDecrease, std::vector<Items::ItemState> paid);
    void SetUpDuel(DuelMode mode, std::optional<DuelOwnerData> enemyOwnerData, std::vector<Eggs::EggInfo> enemyEggs,
        double bossDamageDecrease);
    std::vector<Eggs::EggInfo> PlayerEggs() const;
    std::vector<Eggs::EggInfo> PlaceableArenaEggs(std::vector<Eggs::EggInfo> eggs) const;
    DuelOwnerData PlayerSide(DuelMode mode) const;
    DuelOwnerData StageEnemySide(int progress) const;
    int EntryCost(DuelMode mode) const;
    void SetBackground();
    void MakeBoosterButtons();
    void PlaceEnemyBoard(DuelMode mode, const std::vector<Eggs::EggInfo>& enemyEggs, double bossDamageDecrease);
    void LookForNewSkill();
    void SyncClock();

    void OnPlayerLoggedIn();
    void OnHomeModeChanged(HomeMode mode);
    void OnTutorialFinished(Tutorials::TutorialId id);
    void OnSlotDropped();
    void ShowDragHint();

    Task<> StartDuelAsync();
    void Tick();
    void OnTimeout();
    void AnimateTimerUrgentScale();
    void ResetTimerScale();
    void SpendMana(Decimal price);
    void GainMana(Decimal amount);
    // The mana text's blink and a floating number, after the mana has changed.
    void ShowManaChange(int amount, bool gained);

    void OnBrawlixAttacked(const BrawlixAttackPayload& payload);
    void OnBrawlixSkillActivated(const BrawlixSkillActivationPayload& payload);
    std::vector<DuelBoardSlotView*> GetTargets(const BrawlixSkillActivationPayload& payload);
    void OnDamageDealt(const DamageDealtPayload& payload);

    void SubscribeSkillFactors();
    void OnSummonerBlessingActivated(const SummonerBlessingActivatedPayload& payload);
    void OnSummonerBlessingDeactivated(const SummonerBlessingActivatedPayload& payload);
    void OnSummonWeaknessActivated(const SummonWeaknessActivatedPayload& payload);
    void OnSummonWeaknessDeactivated(const SummonWeaknessActivatedPayload& payload);
    void OnManaSurgeActivated(const ManaSurgeActivatedPayload& payload);
    void OnManaFountainActivated(const ManaFountainActivatedPayload& payload);
    void OnManaFountainDeactivated(const ManaFountainActivatedPayload& payload);
    void OnReduceEnemyMana(const ReduceEnemyManaPayload& payload);
    void OnDropDiscountActivated(const DropDiscountActivatedPayload& payload);
    void OnDropDiscountDeactivated(const DropDiscountActivatedPayload& payload);
    void OnBattleRushActivated(const BattleRushActivatedPayload& payload);
    void OnBattleRushDeactivated(const BattleRushActivatedPayload& payload);
    void OnSummonTaxActivated(const SummonTaxActivatedPayload& payload);
    void OnSummonTaxDeactivated(const SummonTaxActivatedPayload& payload);
    void OnGenerateExternalMana(const GenerateExternalManaPayload& payload);

    void UseTimerBooster(bool isEnemy);
    void UseManaBooster(bool isEnemy);
    Task<> UseDamageBooster(bool isEnemy);
    Task<> UseExperienceBooster(bool isEnemy);
    void ApplyBoosterCooldown(DuelBoosterType booster, bool isEnemy);

    Task<> TrySimulateEnemyStrategy();
    Task<> TrySimulateFarmStrategy();
    void OnEnemyReady();
    bool PlaceEnemyEgg(const Eggs::EggInfo& egg, Decimal cost);

    void OnEggDied(const BrawlixDiedPayload& payload);
    Task<> RunEggDiedAnimation(BrawlixDiedPayload payload);
    Task<> DeactivateDuel(bool win, std::string source);
    void QuitDuels();
    void CancelDuel();
    Task<> CompleteStageAsync();

    DuelBoardView& Board(bool isEnemy) const;
    bool IsCurrent(std::uint64_t duelNumber) const { return _data && _duelNumber == duelNumber; }

    Injected<AnalyticsService> _analyticsService{this};
    Injected<HomeService> _homeService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<PopUpService> _popUpService{this};
    Injected<ProgressBarService> _progressBarService{this};
    Injected<ScreenService> _screenService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};

    Ref<DuelsScreenView> _screen;
    Ref<DuelPanelView> _panel;

    std::optional<CancellationSource> cancellationTokenSource;
    std::vector<Ref<DuelBoosterView>> _dynamicBoosters;
    std::optional<DuelData> _data;
    bool _isAvailable = true;
    bool _wasUrgentLastFrame = false;
    double _lastUrgentAnimationTime = 0;
    Tween _timerPulse;

    // Each entry makes a new duel; a task that outlives its duel finds another number here.
    std::uint64_t _duelNumber = 0;
    bool _endStarted = false;
    double _grantedKillGold = 0;
};

} // namespace Duels

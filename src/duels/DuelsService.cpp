#include "duels/DuelsService.h"

#include "duels/DuelUtils.h"
#include "duels/DuelsTask.h"
#include "duels/DuelsTimespan.h"
#include "duels/view/DuelBoardView.h"
#include "duels/view/DuelBoosterView.h"
#include "duels/view/DuelPanelView.h"
#include "duels/view/DuelsScreenView.h"
#include "engine/Runtime.h"
#include "engine/core/Shared.h"
#include "engine/tweens/Tween.h"
#include "events/farm/FarmService.h"
#include "framework/signals/SignalAwaiter.h"
#include "framework/startup/GameManager.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/KGFormatUtils.h"
#include "framework/utils/ListExtensions.h"
#include "items/ItemState.h"
#include "items/ItemsService.h"
#include "items/eggs/CollectionNamespace.h"
#include "items/eggs/CollectionService.h"
#include "items/eggs/EggConfig.h"
#include "items/view/RewardsReceivedPopUpView.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/liveops/LiveOpsService.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/energy/EnergyNamespace.h"
#include "progression/equipment/EquipmentsNamespace.h"
#include "shell/tutorials/TutorialSignals.h"
#include "shell/tutorials/view/IdleHandMovement.h"
#include "shell/tutorials/view/TutorialManager.h"
#include "skills/IDuelSkillManager.h"
#include "social/clans/ClanService.h"
#include "social/tournaments/TournamentService.h"
#include "social/worldboss/WorldBossService.h"
#include "ui/animation/KGBlinkingAnimation.h"
#include "ui/animation/KGShowHideAnimationItem.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeService.h"
#include "ui/home/HomeSignals.h"
#include "ui/kit/Kit.h"
#include "ui/loader/LoaderSignals.h"
#include "ui/notifications/NotificationService.h"
#include "ui/notifications/NotificationSignals.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/view/EndEventPopUp.h"
#include "ui/progressbars/ProgressBarService.h"
#include "ui/progressbars/ProgressBarSignals.h"
#include "ui/progressbars/view/KGProgressBar.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/screens/ScreenService.h"
#include "ui/settings/KGVibration.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace Duels {
namespace {

using Items::ItemState;
using Items::ItemType;

constexpr float ParentWidth = 5;
constexpr int MostStars = 12;
constexpr double VictoryPauseSeconds = 3;
constexpr double ArenaStepSeconds = 1.5;
constexpr double FarmStepSeconds = 0.3;
constexpr float ArenaLockSeconds = 90;
constexpr float LeastCooldown = 0.0001f;
constexpr Color Red{1, 0, 0, 1};
constexpr Color LightBlue{0.5142844f, 0.7229764f, 0.8584906f, 1};

std::string SpacedName(std::string_view name)
{
    return std::regex_replace(std::string(name), std::regex("([a-z0-9])([A-Z])"), "$1 $2");
}

// The mana's text flashes a colour and pops for half a second.
// Ends the guide's tutorial, when that one is on the screen.
void FinishTutorial(Tutorials::TutorialId id)
{
    if (Tutorials::TutorialManager* manager = Tutorials::TutorialManager::Instance())
        manager->FinishTutorial(id);
}

void Blink(Node& container, KGRewardView& amount, Color color)
{
    amount.SetTextColor(color);
    Engine::Tweens::KillAll(container);
    container.SetScale(1);
    Engine::Tweens::Scale(container, 1.3f, 0.25f).SetLoops(2, Engine::LoopType::Yoyo);
    Engine::Tweens::DelayedCall(container, 0.5f, [&amount] { amount.SetTextColor(White); });
}

} // namespace

DuelsService::DuelsService(DuelsScreenView& screen, DuelPanelView& panel) : _screen(screen), _panel(panel) {}

void DuelsService::Initialize()
{
    Subscribe<TickSignal>(&DuelsService::Tick);
    Subscribe<SlotDroppedSignal>(&DuelsService::OnSlotDropped);
    Subscribe<Tutorials::FinishTutorialSignal>(&DuelsService::OnTutorialFinished);
    Subscribe<BoosterClickedSignal>(&DuelsService::UseBooster);
    Subscribe<PlayerLoggedInSignal>(&DuelsService::OnPlayerLoggedIn);
    Subscribe<HomeModeChangedSignal>(&DuelsService::OnHomeModeChanged);
    Subscribe<BrawlixAttackSignal>(&DuelsService::OnBrawlixAttacked);
    Subscribe<BrawlixSkillActivationSignal>(&DuelsService::OnBrawlixSkillActivated);
    Subscribe<BrawlixDiedSignal>(&DuelsService::OnEggDied);
    Subscribe<EnemyReadySignal>(&DuelsService::OnEnemyReady);
    Subscribe<DamageDealtSignal>(&DuelsService::OnDamageDealt);
    Subscribe<GenerateExternalManaSignal>(&DuelsService::OnGenerateExternalMana);
    SubscribeSkillFactors();

    DuelsScreenView& screen = *_screen;
    screen.summonButton->SetOnClick([this] { Summon(); });
    screen.pauseButton->SetOnClick([this] { PauseDuels(); });
    screen.quitButton->SetOnClick([this] { DeactivateDuel(false, "quit").Forget(); });
    screen.resumeButton->SetOnClick([this] { ResumeDuels(); });
    screen.startButtonFace->SetOnClick([this] { StartDuel(); });
    screen.boostersTabButton->SetOnClick([this] { OnBoostersTabClicked(); });
    screen.changeBattleSpeedButton->SetOnClick([this] { SetBattleSpeed(); });
    _panel->enterButton->SetOnClick([this] { EnterDuels(DuelMode::PVE); });
    _panel->nextStageButton->SetOnClick([this] { CompleteStage(); });
}

void DuelsService::Deinitialize()
{
    CancelDuel();
    _data.reset();
}

// --- Entry

void DuelsService::EnterDuels(DuelMode mode, std::optional<DuelOwnerData> enemyOwnerData,
    std::vector<Eggs::EggInfo> enemyEggs, double bossDamageDecrease)
{
    EnterDuelsAsync(mode, enemyOwnerData, std::move(enemyEggs), bossDamageDecrease).Forget();
}

int DuelsService::EntryCost(DuelMode mode) const
{
    switch (mode) {
    case DuelMode::PVE: return Configuration.energyRequireToStartDuel;
    case DuelMode::Farm: return ServiceLocator::Get<Farm::FarmService>().Configuration.EntranceCost;
    default: return 0;
    }
}

Task<> DuelsService::EnterDuelsAsync(DuelMode mode, std::optional<DuelOwnerData> enemyOwnerData,
    std::vector<Eggs::EggInfo> enemyEggs, double bossDamageDecrease)
{
    if (!_isAvailable || !Player())
        co_return;
    FinishTutorial(Tutorials::TutorialId::NewPlayer);
    KGBlinkingAnimation::ResetAll();

    const int cost = EntryCost(mode);
    if (Player()->GetNamespace<Energy::EnergyNamespace>().Energy() < cost) {
        _notificationService->NotifyMessage({"Not enough energy to start duel!", ToastColor::Failure});
        co_return;
    }
    switch (mode) {
    case DuelMode::PVE: SignalBus::Get<DuelEnteredSignal>().Invoke(); break;
    case DuelMode::PVP: SignalBus::Get<ArenaDuelEnteredSignal>().Invoke(); break;
    case DuelMode::WorldBoss: SignalBus::Get<WorldBossDuelEnteredSignal>().Invoke(); break;
    case DuelMode::Farm: SignalBus::Get<FarmDuelEnteredSignal>().Invoke(); break;
    }

    _isAvailable = false;
    bool spent = false;
    try {
        if (mode != DuelMode::WorldBoss) {
            SignalAwaiter<ShowTransitionScreenEndedSignal> covered;
            SignalBus::Get<ShowTransitionScreenSignal>().Invoke(TransitionScreenType::Level);
            co_await covered.AwaitSignalAsync();
        }
        ItemState::CreateItem(ItemType::Energy, -cost).Use();
        spent = true;
        SetUpDuel(mode, enemyOwnerData, std::move(enemyEggs), bossDamageDecrease);
    } catch (const OperationCanceled&) {
        throw;
    } catch (...) {
        // Nothing of a failed entry stays: the energy comes back and the player is home again.
        if (spent)
            ItemState::CreateItem(ItemType::Energy, cost).Use();
        _isAvailable = true;
        QuitDuels();
        ReportFailure("The duel could not be entered", std::current_exception());
        co_return;
    }
    _isAvailable = true;
}

std::vector<Eggs::EggInfo> DuelsService::PlayerEggs() const
{
    std::vector<Eggs::EggInfo> eggs = ServiceLocator::Get<Eggs::CollectionService>().GetTeam();
    if (eggs.empty()) {
        const auto& collection = Player()->GetNamespace<Eggs::CollectionNamespace>();
        if (collection.Eggs.empty())
            throw std::runtime_error("The player has no egg to fight with");
        eggs.push_back(collection.Eggs.begin()->second.Clone());
    }
    return eggs;
}

std::vector<Eggs::EggInfo> DuelsService::PlaceableArenaEggs(std::vector<Eggs::EggInfo> eggs) const
{
    // Another player's stored team may name eggs that this catalogue lacks, or hold impossible stars.
    const auto& catalogue = ServiceLocator::Get<Eggs::CollectionService>().Configuration;
    std::erase_if(eggs, [&catalogue](const Eggs::EggInfo& egg) {
        const Eggs::EggConfig* config = catalogue.gameEggsByIdMap.Find(egg.State.id);
        return !config || config->Type == Eggs::EggType::Default || config->Type == Eggs::EggType::Boss;
    });
    for (Eggs::EggInfo& egg : eggs)
        egg.State.stars = std::clamp(egg.State.stars, 0, MostStars);
    if (eggs.empty()) {
        for (const Items::Rarity rarity : ValuesOf<Items::Rarity>()) {
            const auto* list = catalogue.eggsByRarityMap.Find(rarity);
            if (list && !list->empty()) {
                eggs.emplace_back(list->front().Id);
                break;
            }
        }
    }
    return eggs;
}

DuelOwnerData DuelsService::PlayerSide(DuelMode mode) const
{
    const DuelsNamespace& stats = Data();
    const bool arena = mode == DuelMode::PVP || mode == DuelMode::WorldBoss;
    return {arena ? stats.PVPHealth : stats.PVEHealth, arena ? stats.PVPDamage : stats.PVEDamage,
        stats.DoubleDamageChance, stats.TripleDamageChance, stats.DodgeChance};
}

DuelOwnerData DuelsService::StageEnemySide(int progress) const
{
    int level = progress;
    const auto& curve = Configuration.OptimizedCurveArray;
    if (Configuration.DynamicCurve && curve.size() >= 2 && curve[0] > 0 && progress % curve[0] == 0)
        level += curve[1];
    return {std::floor(DuelUtils::ComputeHealth(level, 1)), std::floor(DuelUtils::ComputeDamage(level, 1)),
        DuelUtils::ComputeEnemyDoubleDamageChance(level), DuelUtils::ComputeEnemyTripleDamageChance(level),
        DuelUtils::ComputeEnemyDodgeChance(level)};
}

void DuelsService::SetUpDuel(DuelMode mode, std::optional<DuelOwnerData> enemyOwnerData,
    std::vector<Eggs::EggInfo> enemyEggs, double bossDamageDecrease)
{
    DuelsScreenView& screen = *_screen;
    const int progress = Data().Progression.Progress;
    std::vector<Eggs::EggInfo> playerEggs = PlayerEggs();

    screen.duelProgress->SetValue(0);
    screen.duelProgressText->SetText("0%");
    screen.holderView->Initialize(Configuration.holderUnlockRequires);
    // The other modes are named as the player knows them.
    screen.levelText->SetText(mode == DuelMode::PVE ? "Stage " + std::to_string(progress)
            : mode == DuelMode::PVP                 ? std::string("Arena")
            : mode == DuelMode::WorldBoss           ? std::string("World Boss")
                                                    : std::string("Farm"));
    screen.timerText->SetColor(White);
    screen.pausePopUp->SetActive(false);
    _screenService->OpenScreen(ScreenID::DuelsScreen, true);
    screen.summonButtonLockContainer->SetActive(false);
    screen.startButton->SetActive(true);
    screen.startButtonFace->SetInteractable(true);
    screen.startButton->Show(false).Forget();
    screen.versusBadge->SetActive(false);
    screen.BoostersTab->Hide(true).Forget();
    screen.boosterContainer->SetActive(false);
    screen.battleSpeedText->SetText("x1");
    screen.goldText->SetText("0");
    screen.firstLevelFtuePart2->SetActive(false);
    screen.firstLevelFtuePart3->SetActive(false);
    screen.dragHint->SetActive(false);

    cancellationTokenSource.emplace();
    ++_duelNumber;
    _endStarted = false;
    _grantedKillGold = 0;

    if (mode == DuelMode::PVP)
        enemyEggs = PlaceableArenaEggs(std::move(enemyEggs));
    const DuelOwnerData player = PlayerSide(mode);
    DuelOwnerData enemy;
    if (mode == DuelMode::PVP || mode == DuelMode::WorldBoss) {
        if (!enemyOwnerData)
            throw std::invalid_argument("An arena or world boss duel needs the enemy's stats");
        enemy = *enemyOwnerData;
    } else if (mode == DuelMode::Farm) {
        enemy = {std::floor(DuelUtils::ComputeHealth(std::max(progress - 2, 1), 1)), 0, 0, 0, 0};
    } else {
        enemy = StageEnemySide(progress);
    }

    const int mana = mode == DuelMode::PVP ? Configuration.initialPVPMana
        : mode == DuelMode::WorldBoss      ? Configuration.initialWorldBossMana
                                           : Configuration.initialPVEMana;
    const int duration = mode == DuelMode::Farm ? ServiceLocator::Get<Farm::FarmService>().Configuration.Duration
                                                : Configuration.BattleDuration;
    _data.emplace(mode, mana, std::move(playerEggs), enemyEggs, player, enemy, duration);
    SyncClock();
    MakeBoosterButtons();

    SetBackground();
    screen.ShowTimer(_data->timeLeft, false);
    ResetTimerScale();
    _wasUrgentLastFrame = false;
    _lastUrgentAnimationTime = 0;

    screen.playerBoard->Initialize(false, &*screen.holderView, player, false);
    screen.enemyBoard->Initialize(true, nullptr, enemy, mode == DuelMode::WorldBoss);
    PlaceEnemyBoard(mode, enemyEggs, bossDamageDecrease);
    LookForNewSkill();

    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("battle_entered");
    GameManager::Instance().GameState = KGGameState::Battle;
    TrySimulateEnemyStrategy().Forget();
    TrySimulateFarmStrategy().Forget();

    using enum Tutorials::TutorialId;
    const Tutorials::TutorialId tutorial = mode == DuelMode::PVE ? FirstLevel
        : mode == DuelMode::PVP                                  ? ArenaBattle
        : mode == DuelMode::WorldBoss                            ? WorldBossBattle
                                                                 : FarmBattle;
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(tutorial);
}

void DuelsService::MakeBoosterButtons()
{
    _screen->boosterList->DestroyChildren();
    _dynamicBoosters.clear();
    for (const auto& [type, row] : Configuration.boostersConfig) {
        if (!row.IsActive)
            continue;
        auto& view = _screen->boosterList->Add(Make<DuelBoosterView>().Named(NameOf(type)));
        _dynamicBoosters.emplace_back(view.Initialize(row, Data().GetBoosterAmount(type)));
    }
}

void DuelsService::PlaceEnemyBoard(DuelMode mode, const std::vector<Eggs::EggInfo>& enemyEggs,
    double bossDamageDecrease)
{
    if (mode == DuelMode::PVP || mode == DuelMode::Farm)
        return;
    std::optional<std::vector<int>> chosen;
    if (mode == DuelMode::WorldBoss) {
        if (enemyEggs.empty())
            throw std::invalid_argument("A world boss duel needs the boss");
        chosen = std::vector<int>{enemyEggs.front().State.id};
    }
    const DuelUtils::IdGrid grid = DuelUtils::CreateBoard(Data().Progression.Progress, chosen);
    for (int row = 0; row < DuelBoardView::Rows; ++row) {
        for (int col = 0; col < DuelBoardView::Columns; ++col) {
            const int id = grid[std::size_t(row)][std::size_t(col)];
            if (id == -1)
                continue;
            Eggs::EggInfo egg(id);
            const Decimal duration = Configuration.SkillChargeDuration(egg.Config().Skill, egg.State.stars);
            DuelBoardSlotView& slot = _screen->enemyBoard->AutoSummon(egg, row, col, duration, bossDamageDecrease);
            if (mode == DuelMode::WorldBoss) {
                // The boss covers the board.
                Node& picture = *slot.Find("busyContainer");
                picture.SetScale(3);
                picture.SetPosition({0, -300});
            }
        }
    }
}

void DuelsService::SetBackground()
{
    const auto& scenery = DuelsScreenView::StageScenery();
    switch (_data->currentMode) {
    case DuelMode::Farm: _screen->SetBackground("farm"); break;
    case DuelMode::PVP: _screen->SetBackground("arena"); break;
    case DuelMode::WorldBoss: _screen->SetBackground("boss"); break;
    case DuelMode::PVE: {
        const std::size_t stage = std::size_t(std::max(Data().Progression.Stage(), 1) - 1);
        _screen->SetBackground(scenery[std::min(stage, scenery.size() - 1)]);
        break;
    }
    }
}

void DuelsService::LookForNewSkill()
{
    std::vector<DuelSkill> skills;
    for (const DuelBoardSlotView* slot : _screen->enemyBoard->FilterSlots([](const auto& s) { return s.HasEgg(); }))
        skills.push_back(slot->currentEgg->Config().Skill);
    for (const auto* eggs : {&_data->enemyActiveEggs, &_data->activeEggs})
        for (const Eggs::EggInfo& egg : *eggs)
            skills.push_back(egg.Config().Skill);
    for (const DuelSkill skill : skills) {
        const IDuelSkillManager* manager = Configuration.GetSkillManager(skill);
        if (skill == DuelSkill::None || !manager)
            continue;
        _featureUnlockService->Register({.Title = "New Skill Discovered!",
            .Name = SpacedName(NameOf(skill)),
            .Description = manager->Description(1),
            .State = KGGameState::Battle,
            .InternalSprite = manager->SkillIcon()});
    }
}

void DuelsService::SyncClock()
{
    DuelClock& clock = Shared<DuelClock>();
    clock.speed = DuelSpeed();
    if (cancellationTokenSource)
        clock.token = cancellationTokenSource->Token();
    else
        clock.token.reset();
}

Decimal DuelsService::DuelSpeed() const
{
    return _data && _data->duelIsActive ? _data->battleSpeedFactor : Decimal(1);
}

void DuelsService::SetBattleSpeed()
{
    if (!_data)
        return;
    const auto& options = Configuration.SpeedOptions;
    const std::size_t n = options.size();
    int& index = _data->deviceBattleSpeedIndex;
    const Decimal old = options[std::size_t(index) % n];
    ++index;
    const Decimal next = options[std::size_t(index) % n];
    _data->battleSpeedFactor = _data->battleSpeedFactor / old * next;
    _screen->battleSpeedText->SetText("x" + next.ToString());
    SyncClock();
}

void DuelsService::ShowCurrentStage()
{
    if (!Player())
        return;
    const DuelProgressData& progress = Data().Progression;
    DuelPanelView& panel = *_panel;
    const auto& bars = Configuration.ProgressBarConfig;
    if (!bars.empty())
        _progressBarService->InitializeBar(*panel.progressBar,
            bars[std::min(std::size_t(std::max(progress.TotalPassedStages(), 0)), bars.size() - 1)]);
    panel.enterCost->SetCurrency(ItemType::Energy, Configuration.energyRequireToStartDuel, 2);

    // Past the last stage of the ladder, the last names go on.
    const auto& stages = Configuration.Stages;
    const auto& difficulties = Configuration.Difficulties;
    const std::size_t stage = std::min(std::size_t(std::max(progress.Stage(), 1) - 1), stages.size() - 1);
    const std::size_t difficulty = std::min(std::size_t(std::max(progress.Difficulty(), 0)), difficulties.size() - 1);
    panel.ShowStage(progress.Stage(), stages[stage], difficulties[difficulty], int(difficulty), progress.Wave());

    std::vector<Sprite> team;
    for (const Eggs::EggInfo& egg : ServiceLocator::Get<Eggs::CollectionService>().GetTeam())
        team.push_back(egg.EggSprite());
    panel.ShowTeam(team);

    panel.nextStageButton->SetActive(progress.IsWaitingForNextStage);
    panel.enterButton->SetActive(!progress.IsWaitingForNextStage);
}

void DuelsService::OnPlayerLoggedIn()
{
    ShowCurrentStage();
    const auto& entities = ServiceLocator::Get<Items::ItemsService>().Configuration.GameEntities;
    static constexpr std::pair<DuelBoosterType, const char*> Boosters[] = {
        {DuelBoosterType::TimerBooster, "Timer Booster"}, {DuelBoosterType::DamageBooster, "Damage Booster"},
        {DuelBoosterType::ManaBooster, "Mana Booster"}, {DuelBoosterType::ExperienceBooster, "Experience Booster"}};
    for (const auto& [type, name] : Boosters) {
        const DuelBoosterConfigData* row = Configuration.boostersConfig.Find(type);
        if (!row)
            continue;
        _featureUnlockService->Register({.Name = name,
            .Description = entities.Find(row->Entity) ? entities.Find(row->Entity)->Description : std::string(),
            .State = KGGameState::Battle,
            .Sprite = row->SpriteId,
            .Condition = row->Condition});
    }
}

// The team may have changed on another tab.
void DuelsService::OnHomeModeChanged(HomeMode mode)
{
    if (mode == HomeMode::Stage)
        ShowCurrentStage();
}

void DuelsService::OnTutorialFinished(Tutorials::TutorialId id)
{
    if (id != Tutorials::TutorialId::FirstLevel || !_data)
        return;
    _screen->firstLevelFtuePart2->SetActive(true);
    _screen->startButton->SetActive(false);
}

void DuelsService::OnSlotDropped()
{
    if (!_screen->firstLevelFtuePart3->IsActive())
        return;
    _screen->startButton->SetActive(true);
    _screen->firstLevelFtuePart3->SetActive(false);
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(Tutorials::TutorialId::StartBattle);
}

// --- The running duel

void DuelsService::StartDuel()
{
    if (!_data || _data->duelIsActive)
        return;
    FinishTutorial(Tutorials::TutorialId::StartBattle);
    StartDuelAsync().Forget();
}

Task<> DuelsService::StartDuelAsync()
{
    const std::uint64_t duel = _duelNumber;
    _analyticsService->Send(AnalyticEvent::LevelEvent,
        {{"progression", ToJson(Data().Progression)}, {"source", "start"}, {"time_left", int(_data->timeLeft)},
            {"mode", NameOf(_data->currentMode)}});
    _screen->startButtonFace->SetInteractable(false);
    co_await _screen->startButton->Hide(false);
    co_await DuelsTask::WaitUntil([this] { return _data && _data->isEnemyReady; });
    if (!IsCurrent(duel))
        co_return;

    _screen->startButtonFace->SetInteractable(true);
    _screen->startButton->SetActive(false);
    _screen->versusBadge->SetActive(true);
    _screen->BoostersTab->Show(false).Forget();
    _data->duelIsActive = true;
    SyncClock();
    _screen->playerBoard->ActiveBoard();
    _screen->enemyBoard->ActiveBoard();
    ResetTimerScale();
    _wasUrgentLastFrame = false;
    _lastUrgentAnimationTime = 0;
}

void DuelsService::Tick()
{
    if (!_data)
        return;
    DuelData& data = *_data;
    DuelsScreenView& screen = *_screen;

    // The screen follows the duel before the start and during a pause too.
    const double beginning = screen.enemyBoard->GetBeginningTotalHealth();
    const double share = beginning > 0 ? 1 - screen.enemyBoard->GetCurrentTotalHealth() / beginning : 0;
    screen.duelProgress->SetValue(float(share));
    screen.duelProgressText->SetText(std::to_string(int(std::round(share * 100))) + "%");
    screen.currentManaView->SetCurrency(ItemType::Mana, data.currentMana.ToInt(), 2);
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
    data.timeLeft -= delta * speed;

    const bool locked = data.currentMode == DuelMode::PVP && data.timeLeft <= ArenaLockSeconds;
    screen.summonButtonLockContainer->SetActive(locked);
    screen.holderView->RefreshLockState(locked);

    for (auto* cooldowns : {&data.boostersCooldown, &data.enemyBoostersCooldown})
        for (auto& [type, cooldown] : *cooldowns)
            cooldown = std::max(cooldown - delta * speed, LeastCooldown);

    const Decimal income = Decimal(Configuration.BaseManaGenerator) * Decimal(double(delta));
    data.currentMana += income * data.manaGenerateFactor * data.battleSpeedFactor;
    data.enemyCurrentMana += income * data.enemyManaGenerateFactor * data.battleSpeedFactor;

    const bool urgent = data.timeLeft <= float(Configuration.UrgentDuration);
    screen.ShowTimer(std::max(data.timeLeft, 0.0f), urgent);
    const double now = Runtime::Current().Time();
    if (urgent && now - _lastUrgentAnimationTime >= 1) {
        AnimateTimerUrgentScale();
        _lastUrgentAnimationTime = now;
    } else if (!urgent) {
        _lastUrgentAnimationTime = 0;
    }
    _wasUrgentLastFrame = urgent;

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
    Blink(*_screen->currentManaContainer, *_screen->currentManaView, gained ? LightBlue : Red);
    ToolTip& number = _screen->ManaToolTipContainer->Add(ToolTip::Make());
    if (gained)
        number.InitializeManaIncrease(amount, ParentWidth);
    else
        number.InitializeManaReduce(amount, ParentWidth);
}

void DuelsService::Summon()
{
    if (!_data)
        return;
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
    DuelBoardSlotView* target =
        board.At(0, DuelBoardView::Columns / 2).HasEgg() ? free.front() : &board.At(0, DuelBoardView::Columns / 2);
    auto* finger = _screen->dragHint->GetComponent<Tutorials::TutorialFingerDrag>();
    finger->startPos = &_screen->holderView->Item(0);
    finger->endPos = target;
    _screen->dragHint->SetActive(true);
}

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

void DuelsService::OnBrawlixAttacked(const BrawlixAttackPayload& payload)
{
    if (!_data || !payload.Attacker || !payload.Attacker->currentEgg)
        return;
    DuelBoardSlotView& attacker = *payload.Attacker;
    const DuelBoardView& targetBoard = Board(!payload.IsEnemy);
    const Eggs::EggConfig& config = attacker.currentEgg->Config();
    const int amount = attacker.currentEgg->AOE();
    const std::vector<int> safe = payload.SafeSlotIds ? *payload.SafeSlotIds : std::vector<int>{};
    const auto canBeHit = [&safe](const DuelBoardSlotView& slot) {
        return slot.HasEgg() && slot.activeSkillsCounter.GetOr(DuelSkill::PhantomVeil, 0) == 0 &&
            std::ranges::find(safe, slot.uniqueId) == safe.end();
    };
    const DuelsVulnerableEggAlgo algo =
        attacker.overrideSTG != DuelsVulnerableEggAlgo::None ? attacker.overrideSTG : config.STG;
    const std::vector<DuelBoardSlotView*> targets = targetBoard.GetVulnerableEgg(amount, canBeHit, algo);
    const double factor = payload.IsEnemy ? _data->enemyDamageFactor : _data->damageFactor;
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

// --- Boosters

void DuelsService::OnBoostersTabClicked()
{
    _screen->boosterContainer->SetActive(!_screen->boosterContainer->IsActive());
}

void DuelsService::UseBooster(DuelBoosterType booster)
{
    // A booster is for a duel that is being fought, not for one that is ending.
    if (!_data || !_data->duelIsActive)
        return;
    const DuelBoosterConfigData* row = Configuration.boostersConfig.Find(booster);
    if (!row)
        return;
    Ref<DuelBoosterView> button;
    for (const auto& view : _dynamicBoosters)
        if (view && view->Data.Type == booster) {
            button = view;
            break;
        }

    const int owned = Data().GetBoosterAmount(booster);
    ItemState note = ItemState::CreateItem(ItemType::Gems, -row->GemCost);
    if (owned <= 0) {
        if (!note.ItCanBeUse()) {
            _notificationService->NotifyMessage({"Not enough gems!", ToastColor::Failure});
            return;
        }
        note.Use();
    } else {
        Data().SetBoosterAmount(booster, owned - 1);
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
    _data->BoostersCooldown(isEnemy)[booster] = row ? float(row->Cooldown) : 0.0f;
}

void DuelsService::UseTimerBooster(bool isEnemy)
{
    ApplyBoosterCooldown(DuelBoosterType::TimerBooster, isEnemy);
    const float effect = Configuration.boostersConfig.At(DuelBoosterType::TimerBooster).Effect;
    _screen->TimerToolTipContainer->Add(ToolTip::Make()).InitializeTimeAdded(int(effect), isEnemy, ParentWidth);
    _data->timeLeft += effect;
}

void DuelsService::UseManaBooster(bool isEnemy)
{
    ApplyBoosterCooldown(DuelBoosterType::ManaBooster, isEnemy);
    const int amount = int(Configuration.boostersConfig.At(DuelBoosterType::ManaBooster).Effect);
    if (isEnemy)
        _data->enemyCurrentMana += amount;
    else
        GainMana(amount);
}

Task<> DuelsService::UseDamageBooster(bool isEnemy)
{
    ApplyBoosterCooldown(DuelBoosterType::DamageBooster, isEnemy);
    const DuelBoosterConfigData row = Configuration.boostersConfig.At(DuelBoosterType::DamageBooster);
    // The factor that was multiplied in is divided out again, whatever the settings say by then.
    const double effect = row.Effect;
    _data->DamageFactor(isEnemy) *= effect;
    const std::uint64_t duel = _duelNumber;
    co_await DuelsTask::Delay(DuelsTimespan::FromSeconds(row.Cooldown));
    if (IsCurrent(duel))
        _data->DamageFactor(isEnemy) /= effect;
}

Task<> DuelsService::UseExperienceBooster(bool isEnemy)
{
    ApplyBoosterCooldown(DuelBoosterType::ExperienceBooster, isEnemy);
    const DuelBoosterConfigData row = Configuration.boostersConfig.At(DuelBoosterType::ExperienceBooster);
    const Decimal effect(double(row.Effect));
    _data->ExpFactor(isEnemy) *= effect;
    const std::uint64_t duel = _duelNumber;
    co_await DuelsTask::Delay(DuelsTimespan::FromSeconds(row.Cooldown));
    if (IsCurrent(duel))
        _data->ExpFactor(isEnemy) /= effect;
}

// --- The simulated opponents

bool DuelsService::PlaceEnemyEgg(const Eggs::EggInfo& egg, Decimal cost)
{
    DuelBoardView& board = *_screen->enemyBoard;
    if (!(_data->enemyCurrentMana > cost) || board.IsFullBoard())
        return false;
    const auto [row, col] = DuelUtils::GetTargetPositionAlgo(board, egg.State.id);
    if (row == -1 || col == -1)
        return false;
    _data->enemyCurrentMana -= cost;
    board.AutoSummon(egg, row, col, Configuration.SkillChargeDuration(egg.Config().Skill, egg.State.stars), 0);
    return true;
}

Task<> DuelsService::TrySimulateEnemyStrategy()
{
    const std::uint64_t duel = _duelNumber;
    const CancellationToken token = cancellationTokenSource->Token();
    bool isReady = false;
    while (IsCurrent(duel) && _data->currentMode == DuelMode::PVP && !_data->enemyActiveEggs.empty()) {
        const Eggs::EggInfo egg = _data->DrawEgg(true);
        const Decimal cost = egg.Config().ManaRequire * _data->enemyDropPriceFactor +
            Decimal(Configuration.manaRequireToSummon) * _data->enemySummonPriceFactor;
        const bool canPay = _data->enemyCurrentMana > cost && !_screen->enemyBoard->IsFullBoard();
        if (canPay)
            PlaceEnemyEgg(egg, cost);
        else if (!std::exchange(isReady, true))
            SignalBus::Get<EnemyReadySignal>().Invoke();
        co_await Engine::Delay(ArenaStepSeconds, token);
    }
}

Task<> DuelsService::TrySimulateFarmStrategy()
{
    const std::uint64_t duel = _duelNumber;
    const CancellationToken token = cancellationTokenSource->Token();
    bool isReady = false;
    while (IsCurrent(duel) && _data->currentMode == DuelMode::Farm && !_data->enemyActiveEggs.empty()) {
        const Eggs::EggInfo egg = ListExtensions::Random(_data->enemyActiveEggs).Clone();
        // A pass that cannot place counts as one that found the mana or the board exhausted, so the opening ends.
        if (!PlaceEnemyEgg(egg, 1) && !std::exchange(isReady, true))
            SignalBus::Get<EnemyReadySignal>().Invoke();
        if (isReady)
            co_await Engine::Delay(FarmStepSeconds, token);
    }
}

void DuelsService::OnEnemyReady()
{
    if (_data)
        _data->isEnemyReady = true;
}

// --- Deaths and the end

void DuelsService::OnEggDied(const BrawlixDiedPayload& payload)
{
    if (!_data)
        return;
    if (payload.IsEnemy) {
        SignalBus::Get<EnemyEggDiedSignal>().Invoke();
        ++_data->totalKilledEggs;
    }
    RunEggDiedAnimation(payload).Forget();
    if (!_data || !_data->duelIsActive)
        return;
    if (!payload.IsEnemy && _data->currentMode == DuelMode::PVP && _screen->playerBoard->IsEmptyBoard())
        DeactivateDuel(false, "clear").Forget();
    if (payload.IsEnemy && _screen->enemyBoard->IsEmptyBoard())
        DeactivateDuel(true, "clear").Forget();
}

Task<> DuelsService::RunEggDiedAnimation(BrawlixDiedPayload payload)
{
    const std::uint64_t duel = _duelNumber;
    const Ref<DuelBoardSlotView> dead = payload.Slot;
    const ScopeGuard hideEffect([dead] {
        if (dead)
            dead->ShowDiedEffect(false);
    });
    const DuelsNamespace& stats = Data();
    const Decimal bonus = 1 + Decimal(stats.ExpDropBonus) / 100;
    const Ref<Node> killer = payload.Attacker ? Ref<Node>(*payload.Attacker) : Ref<Node>(payload.Slot.Get());
    if (payload.IsEnemy) {
        double amount = (Decimal(Configuration.EnemyExpGained) * _data->expFactor * bonus).ToInt();
        if (_data->currentMode == DuelMode::Farm)
            amount *= ServiceLocator::Get<Farm::FarmService>().Configuration.ExpFactor;
        _data->totalCollectdExp += amount;
        auto& collection = Player()->GetNamespace<Eggs::CollectionNamespace>();
        if (Eggs::EggInfo* egg = collection.Eggs.Find(payload.AttackerEggId)) {
            egg->State.exp += std::int64_t(amount);
            int levels = 0;
            egg->TryLevelUp(levels);
        }
        for (auto& item : Player()->GetNamespace<Equipments::EquipmentsNamespace>().EquippedItems) {
            item.Exp += std::int64_t(amount);
            item.TryLevelUp();
        }
        _notificationService->NotifyReward(killer, GameSprite::Exp, amount, 0, 1);
        if (_data->currentMode == DuelMode::PVE || _data->currentMode == DuelMode::PVP) {
            using Tournaments::TournamentActionType;
            const auto action =
                _data->currentMode == DuelMode::PVE ? TournamentActionType::PVEKill : TournamentActionType::PVPKill;
            const auto points = ServiceLocator::Get<Tournaments::TournamentService>().DoAction(action);
            for (std::size_t k = 0; k < points.size(); ++k)
                _notificationService->NotifyReward(killer, points[k].SpriteId(), points[k].amount, float(k + 1), 1);
        }
    } else {
        const double amount = (Decimal(Configuration.EnemyExpGained) * _data->enemyExpFactor * bonus).ToInt();
        _notificationService->NotifyReward(killer, GameSprite::Exp, amount, 0, 1);
    }

    co_await DuelsTask::Delay(0.3);
    if (dead)
        dead->ShowDiedEffect(true);
    KGVibration::Vibrate();
    Task<> settle = ToTask(DuelsTask::Delay(0.9));

    if (payload.IsEnemy && dead) {
        double gold =
            DuelUtils::ComputeDrop(ItemType::Gold, Data().Progression.Progress, 1) * (1 + Data().GoldDropBonus / 100);
        if (_data->currentMode == DuelMode::Farm)
            gold *= ServiceLocator::Get<Farm::FarmService>().Configuration.GoldFactor;
        _notificationService->NotifyReward(Ref<Node>(*dead), GameSprite::Gold, gold, 0, 1);
        _data->totalCollectdGold += gold;
        co_await dead->ActivateCoinsAnimation(Ref<Node>(*_screen->GoldContainer), int(gold));
        // Coins that land after the end are in the rewards list already.
        if (!IsCurrent(duel))
            co_return;
        ItemState::CreateItem(ItemType::Gold, gold).Use();
        _grantedKillGold += gold;
        _screen->goldText->SetText(KGFormatUtils::FormatCurrency(_grantedKillGold, 1));
    }
    co_await settle;
}

void DuelsService::OnWin(const std::string& source)
{
    DeactivateDuel(true, source).Forget();
}

void DuelsService::OnLose(const std::string& source)
{
    DeactivateDuel(false, source).Forget();
}

Task<> DuelsService::DeactivateDuel(bool win, std::string source)
{
    // The first end decides: a quit during the victory pause does not turn the win into a defeat.
    if (!_data || std::exchange(_endStarted, true))
        co_return;
    const std::uint64_t duel = _duelNumber;
    DuelData& data = *_data;
    data.duelIsActive = false;
    SyncClock();
    _screen->pausePopUp->SetActive(false);
    _analyticsService->Send(AnalyticEvent::LevelEvent,
        {{"progression", ToJson(Data().Progression)}, {"source", source},
            {"total_enemies_killed", data.totalKilledEggs}, {"status", win ? "win" : "lose"},
            {"time_left", int(data.timeLeft)}, {"mode", NameOf(data.currentMode)}});

    if (win)
        co_await Engine::Delay(VictoryPauseSeconds, cancellationTokenSource->Token());
    if (!IsCurrent(duel))
        co_return;

    const DuelMode mode = _data->currentMode;
    if (win && mode == DuelMode::PVE) {
        ServiceLocator::Get<LiveOpsService>().AddScore("Leaderboard", 1);
        _progressBarService->ClaimPoints(NameOf(ProgressBarEventType::Duels), 1);
        DuelProgressData& progress = Data().Progression;
        if (progress.Wave() == Configuration.WavesPerStage)
            progress.IsWaitingForNextStage = true;
        else
            ++progress.Progress;
    }

    std::vector<ItemState> rewards;
    if (mode == DuelMode::PVE && win)
        rewards.push_back(ItemState::CreateItem(ItemType::SeasonPassTicket, 1));
    if (mode == DuelMode::PVP)
        rewards.push_back(ItemState::CreateItem(ItemType::ArenaTrophy, win ? 10 : 3));

    Items::RewardsReceivedPopUpViewArgs args;
    if (mode != DuelMode::WorldBoss) {
        // The kills' gold is granted again in the list, which shows all that the duel earned.
        const double gold = std::max(1.0, _data->totalCollectdGold);
        if (_grantedKillGold > 0)
            args.SettledWithGrant.push_back(ItemState::CreateItem(ItemType::Gold, -_grantedKillGold));
        rewards.push_back(ItemState::CreateItem(ItemType::Gold, gold));
    }
    if (_data->totalCollectdExp > 0)
        rewards.push_back(ItemState::CreateItem(ItemType::Exp, _data->totalCollectdExp));
    if ((mode == DuelMode::PVE || mode == DuelMode::PVP) && ServiceLocator::Get<Clans::ClanService>().GetMyClan())
        rewards.push_back(ItemState::CreateItem(ItemType::ClanXP, Configuration.EnemyExpGained));

    args.Rewards = std::move(rewards);
    if (mode == DuelMode::Farm) {
        args.Title = "Farm Summary";
        args.ContextType = Items::RewardsContextType::FarmFinished;
        _popUpService->Open<Items::RewardsReceivedPopUpView>(args);
    } else if (mode == DuelMode::WorldBoss) {
        if (win)
            _popUpService->Open<EndEventPopUp>();
    } else {
        args.Title = win ? "VICTORY" : "DEFEAT";
        args.ContextType = win ? Items::RewardsContextType::DuelVictory : Items::RewardsContextType::DuelLose;
        _popUpService->Open<Items::RewardsReceivedPopUpView>(args);
    }

    SignalBus::Get<DuelCompletedSignal>().Invoke({mode, win});
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("battle_finished");
    QuitDuels();
}

void DuelsService::QuitDuels()
{
    // The boss's score is the damage of every fight against it, won, lost or given up.
    if (_data && _data->currentMode == DuelMode::WorldBoss)
        ServiceLocator::Get<WorldBoss::WorldBossService>().AddScore(_data->totalDamageDealt);
    CancelDuel();
    _screen->pausePopUp->SetActive(false);
    _screen->enemyBoard->DeactivateBoard();
    _screen->playerBoard->DeactivateBoard();
    _screen->holderView->Initialize(Configuration.holderUnlockRequires);
    _data.reset();
    SyncClock();
    _endStarted = false;
    _homeService->EnterHome(false);
    ShowCurrentStage();
}

void DuelsService::CancelDuel()
{
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
}

void DuelsService::CompleteStage()
{
    if (!Player() || !Data().Progression.IsWaitingForNextStage)
        return;
    CompleteStageAsync().Forget();
}

Task<> DuelsService::CompleteStageAsync()
{
    DuelProgressData& progress = Data().Progression;
    ++progress.Progress;
    progress.IsWaitingForNextStage = false;
    _progressBarService->ResetEvent(ProgressBarEventType::Duels);
    SignalBus::Get<ClearProgressBarCacheSignal>().Invoke(NameOf(ProgressBarEventType::Duels));

    SignalAwaiter<ShowTransitionScreenEndedSignal> covered;
    SignalBus::Get<ShowTransitionScreenSignal>().Invoke(TransitionScreenType::StageCompleted);
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("duel_stage_completed");
    co_await covered.AwaitSignalAsync();
    ShowCurrentStage();
}

} // namespace Duels

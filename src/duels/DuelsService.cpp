/*
 * Sets up a duel, starts its fight and keeps the home screen's stage panel current. An entry
 * checks the energy, covers the screen and charges, then SetUpDuel builds the token, _data and
 * both boards; a failure there is refunded and leads home through QuitDuels. The fight begins
 * later, when the player taps start and the enemy is ready. _data exists from the set-up until the
 * quit, so handlers that need it test it first. _duelNumber tells a late coroutine that its duel
 * is gone, and SyncClock must follow each change of speed, token or active state.
 */
#include "duels/DuelsService.h"

#include "duels/DuelUtils.h"
#include "duels/DuelsTask.h"
#include "duels/view/DuelBoardView.h"
#include "duels/view/DuelBoosterView.h"
#include "duels/view/DuelPanelView.h"
#include "duels/view/DuelsScreenView.h"
#include "engine/core/Shared.h"
#include "events/farm/FarmService.h"
#include "framework/signals/SignalAwaiter.h"
#include "framework/startup/GameManager.h"
#include "framework/time/WorldTimeSignals.h"
#include "items/ItemState.h"
#include "items/ItemsService.h"
#include "items/eggs/CollectionNamespace.h"
#include "items/eggs/CollectionService.h"
#include "items/eggs/EggConfig.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/energy/EnergyNamespace.h"
#include "shell/tutorials/TutorialSignals.h"
#include "shell/tutorials/view/TutorialManager.h"
#include "skills/IDuelSkillManager.h"
#include "ui/animation/KGBlinkingAnimation.h"
#include "ui/animation/KGShowHideAnimationItem.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeSignals.h"
#include "ui/kit/Kit.h"
#include "ui/loader/LoaderSignals.h"
#include "ui/notifications/NotificationService.h"
#include "ui/progressbars/ProgressBarService.h"
#include "ui/progressbars/view/KGProgressBar.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/screens/ScreenService.h"

#include <algorithm>
#include <cmath>

// Entering a duel in any of the four modes, the home screen's stage tab, and the start of the fight.
namespace Duels {
namespace {

using Items::ItemState;
using Items::ItemType;

constexpr int MostStars = 12;
// A fade takes half a second, after one that is still up has gone.
constexpr double SecondsToCoverTheEntry = 10;

// "FireBall2Strike" reads "Fire Ball2 Strike": a space before each capital that follows a small letter or a digit.
std::string SpacedName(std::string_view name)
{
    std::string spaced;
    for (std::size_t index = 0; index < name.size(); ++index) {
        const char letter = name[index];
        // The space stands in for a letter before the first, so no name begins with a gap.
        // Capitals in a row stay together: "HPBoost" is left as it is.
        const char before = index > 0 ? name[index - 1] : ' ';
        if (letter >= 'A' && letter <= 'Z' && ((before >= 'a' && before <= 'z') || (before >= '0' && before <= '9')))
            spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

// Ends the guide's tutorial, when that one is on the screen.
void FinishTutorial(Tutorials::TutorialId id)
{
    if (Tutorials::TutorialManager* manager = Tutorials::TutorialManager::Instance())
        manager->FinishTutorial(id);
}

} // namespace

DuelsService::DuelsService(DuelsScreenView& screen, DuelPanelView& panel) : _screen(screen), _panel(panel) {}

// Only wires signals and buttons. The panel waits for OnPlayerLoggedIn, since it needs a player
// record.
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
    // Quitting is a defeat like any other, with the same results; once a win has been decided it
    // does nothing.
    screen.quitButton->SetOnClick([this] { DeactivateDuel(false, "quit").Forget(); });
    screen.resumeButton->SetOnClick([this] { ResumeDuels(); });
    screen.startButtonFace->SetOnClick([this] { StartDuel(); });
    screen.boostersTabButton->SetOnClick([this] { OnBoostersTabClicked(); });
    screen.changeBattleSpeedButton->SetOnClick([this] { SetBattleSpeed(); });
    _panel->nextStageButton->SetOnClick([this] { CompleteStage(); });
}

void DuelsService::Deinitialize()
{
    // Cancels before _data goes, so that waiting coroutines are told to stop. Unlike QuitDuels
    // this neither scores nor goes home.
    CancelDuel();
    _data.reset();
}

// --- Entry

void DuelsService::EnterDuels(DuelMode mode, std::optional<DuelOwnerData> enemyOwnerData,
    std::vector<Eggs::EggInfo> enemyEggs, double bossDamageDecrease, std::vector<ItemState> paid)
{
    EnterDuelsAsync(mode, enemyOwnerData, std::move(enemyEggs), bossDamageDecrease, std::move(paid)).Forget();
}

// Only stages and the farm take energy; arena and boss entries cost 0 here. What a caller has
// charged itself comes in as `paid`.
int DuelsService::EntryCost(DuelMode mode) const
{
    switch (mode) {
    case DuelMode::PVE: return Configuration.energyRequireToStartDuel;
    case DuelMode::Farm: return ServiceLocator::Get<Farm::FarmService>().Configuration.EntranceCost;
    default: return 0;
    }
}

// Refuses, or charges and sets up. Until the energy is taken, giving up only returns `paid`; after
// that a failure returns both. _isAvailable stays false meanwhile, so a second tap cannot start a
// second duel.
Task<> DuelsService::EnterDuelsAsync(DuelMode mode, std::optional<DuelOwnerData> enemyOwnerData,
    std::vector<Eggs::EggInfo> enemyEggs, double bossDamageDecrease, std::vector<ItemState> paid)
{
    if (!Player())
        co_return;
    // What the caller paid comes back from any entry that does not become a duel.
    const auto giveBack = [&paid] {
        // A charge of -1 ticket comes back as +1. The exchange empties the list, so a second call
        // returns nothing more.
        for (const ItemState& price : std::exchange(paid, {}))
            ItemState::CreateItem(price.Type, -price.amount).Use();
    };
    if (!_isAvailable)
        co_return giveBack();
    FinishTutorial(Tutorials::TutorialId::NewPlayer);
    KGBlinkingAnimation::ResetAll();

    const int cost = EntryCost(mode);
    if (Player()->GetNamespace<Energy::EnergyNamespace>().Energy() < cost) {
        _notificationService->NotifyMessage({"Not enough energy to start duel!", ToastColor::Failure});
        co_return giveBack();
    }
    // Sent once the checks are passed but before the screen is covered, so listeners may hear of
    // an entry that still fails.
    switch (mode) {
    case DuelMode::PVE: SignalBus::Get<DuelEnteredSignal>().Invoke(); break;
    case DuelMode::PVP: SignalBus::Get<ArenaDuelEnteredSignal>().Invoke(); break;
    case DuelMode::WorldBoss: SignalBus::Get<WorldBossDuelEnteredSignal>().Invoke(); break;
    case DuelMode::Farm: SignalBus::Get<FarmDuelEnteredSignal>().Invoke(); break;
    }

    // Set after the refusals, so that these leave the flag as they found it.
    _isAvailable = false;
    // However the entry ends, even unwound, the next one is heard.
    const ScopeGuard heard([this] { _isAvailable = true; });
    // Tells the handler below whether there is energy to give back.
    bool spent = false;
    try {
        // A boss fight opens without the transition and so without the wait.
        if (mode != DuelMode::WorldBoss) {
            // Listens before the transition is asked for. WhenAny gives the place of the one that
            // ended first: 0 is the cover, 1 the time limit.
            SignalAwaiter<ShowTransitionScreenEndedSignal> covered;
            SignalBus::Get<ShowTransitionScreenSignal>().Invoke(TransitionScreenType::Level);
            // Another transition may hold the screen for good, and one that waits for it makes the loader drop this
            // one: the entry then gives up, giving back what was paid, and the player may tap again.
            if (co_await WhenAny(covered.AwaitSignalAsync(), Delay(SecondsToCoverTheEntry)) != 0)
                co_return giveBack();
        }
        // The player may have left the world while the screen was being covered: then there is no duel to enter.
        if (!Player())
            co_return;
        // Taken only now, when the entry can no longer be given up for lack of a cover.
        ItemState::CreateItem(ItemType::Energy, -cost).Use();
        spent = true;
        // Throws when the player has no egg, when an arena or boss fight lacks the enemy's stats,
        // or when the boss is missing.
        SetUpDuel(mode, enemyOwnerData, std::move(enemyEggs), bossDamageDecrease);
    } catch (const OperationCanceled&) {
        throw;
    } catch (...) {
        // Nothing of a failed entry stays: the energy and the ticket come back and the player is home again.
        if (spent)
            ItemState::CreateItem(ItemType::Energy, cost).Use();
        giveBack();
        // The guard would free the entry only after the trip home and the report.
        _isAvailable = true;
        QuitDuels();
        ReportFailure("The duel could not be entered", std::current_exception());
        co_return;
    }
}

std::vector<Eggs::EggInfo> DuelsService::PlayerEggs() const
{
    // The team's eggs in the collection's order, each once, whatever slots they stand in.
    const auto& service = ServiceLocator::Get<Eggs::CollectionService>();
    const auto& collection = Player()->GetNamespace<Eggs::CollectionNamespace>();
    std::vector<Eggs::EggInfo> eggs;
    for (const auto& entry : collection.Eggs) {
        const Eggs::EggInfo& egg = entry.second;
        // Compares addresses, so an egg is taken once even if two slots lead to it.
        if (std::ranges::any_of(collection.EggSlots,
                [&](const Eggs::EggSlot& slot) { return service.GetEggIn(slot) == &egg; }))
            eggs.push_back(egg);
    }
    // An empty team is filled with the first egg of the collection; a player without eggs cannot
    // fight, and the throw undoes the entry.
    if (eggs.empty()) {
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
    // 15 stars become 12, -1 becomes 0.
    for (Eggs::EggInfo& egg : eggs)
        egg.State.stars = std::clamp(egg.State.stars, 0, MostStars);
    // If nothing is left, the first egg of the first rarity that has any stands in.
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

// Boss fights use the arena stats, the farm those of the stages; the chances are the same in all
// modes.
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
    // The curve holds a period and an addition: with 5 and 2, progress 10 fights at level 12 and
    // progress 11 at level 11. A period of 0 is kept out of the division.
    if (Configuration.DynamicCurve && curve.size() >= 2 && curve[0] > 0 && progress % curve[0] == 0)
        level += curve[1];
    return {std::floor(DuelUtils::ComputeHealth(level, 1)), std::floor(DuelUtils::ComputeDamage(level, 1)),
        DuelUtils::ComputeEnemyDoubleDamageChance(level), DuelUtils::ComputeEnemyTripleDamageChance(level),
        DuelUtils::ComputeEnemyDodgeChance(level)};
}

// Prepares everything up to the start button. The order matters: the token and _data come before
// the clock, the boards and the opponents' loops, which read them. A throw is caught in
// EnterDuelsAsync.
void DuelsService::SetUpDuel(DuelMode mode, std::optional<DuelOwnerData> enemyOwnerData,
    std::vector<Eggs::EggInfo> enemyEggs, double bossDamageDecrease)
{
    DuelsScreenView& screen = *_screen;
    const int progress = Data().Progression.Progress;
    // Done first, because it throws without an egg, and the screen is then still unchanged.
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
    screen.summonButton->SetInteractable(true);
    screen.startButton->SetActive(true);
    screen.startButtonFace->SetInteractable(true);
    screen.startButton->Show(false).Forget();
    screen.versusBadge->SetActive(false);
    screen.BoostersTab->Hide(true).Forget();
    ShowBoosters(false);
    screen.battleSpeedText->SetText("x1");
    screen.goldText->SetText("0");
    screen.firstLevelFtuePart2->SetActive(false);
    screen.firstLevelFtuePart3->SetActive(false);
    screen.dragHint->SetActive(false);

    // A fresh token for this duel's waits; the new number makes IsCurrent false for coroutines of
    // earlier ones.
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
        // Farm enemies have the health of two levels below the progress, at least level 1, and no
        // damage or chances: progress 10 gives level 8, progress 2 gives level 1.
        enemy = {std::floor(DuelUtils::ComputeHealth(std::max(progress - 2, 1), 1)), 0, 0, 0, 0};
    } else {
        enemy = StageEnemySide(progress);
    }

    const int mana = mode == DuelMode::PVP ? Configuration.initialPVPMana
        : mode == DuelMode::WorldBoss      ? Configuration.initialWorldBossMana
                                           : Configuration.initialPVEMana;
    const int duration = mode == DuelMode::Farm ? ServiceLocator::Get<Farm::FarmService>().Configuration.Duration
                                                : Configuration.BattleDuration;
    // enemyEggs is not moved, as PlaceEnemyBoard still needs it.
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
    // Both are started in any mode; each loop tests its own mode first and ends at once in
    // another. They need _data and the token from above.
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
    // The old buttons go together with their list entries, so Tick does not refresh views of an
    // earlier duel.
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
    // These boards start empty and are filled by the opponents' loops.
    if (mode == DuelMode::PVP || mode == DuelMode::Farm)
        return;
    // Left empty for a stage, where CreateBoard gets no more than the progress.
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
            // Made anew from the id, so the stars or exp of a boss egg passed in are not carried
            // over.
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
        // Stage 1 is scenery 0. Past the end the last one stays: with 5 sceneries stage 8 shows
        // number 4.
        const std::size_t stage = std::size_t(std::max(Data().Progression.Stage(), 1) - 1);
        _screen->SetBackground(scenery[std::min(stage, scenery.size() - 1)]);
        break;
    }
    }
}

// Offers the skills on the enemy board and in both sides' eggs to the feature unlocks, so the
// board and _data must be filled before. Skills that eggs share are offered once for each egg.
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
        // A skill without a manager has no description or icon to show.
        if (skill == DuelSkill::None || !manager)
            continue;
        _featureUnlockService->Register({.Title = "New Skill Discovered!",
            .Name = SpacedName(NameOf(skill)),
            .Description = manager->Description(1),
            .State = KGGameState::Battle,
            .InternalSprite = manager->SkillIcon()});
    }
}

// Copies the speed and the token into the shared clock, which does not follow them by itself.
// Without a token source the old token is removed.
void DuelsService::SyncClock()
{
    DuelClock& clock = Shared<DuelClock>();
    clock.speed = DuelSpeed();
    if (cancellationTokenSource)
        clock.token = cancellationTokenSource->Token();
    else
        clock.token.reset();
}

// It is 1 before the start and again from the moment the duel ends, whatever speed the player has
// chosen.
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
    // The index is not wrapped, only its remainder is used, so SpeedOptions must hold at least one
    // entry.
    const Decimal old = options[std::size_t(index) % n];
    ++index;
    const Decimal next = options[std::size_t(index) % n];
    // Swaps only the button's share and keeps other factors: with options 1 and 2 and a factor of
    // 1.5 from elsewhere, a tap gives 3 and the next one 1.5 again. No option may be 0, as it is
    // divided by.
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
    // Past the last bar the last one is used again.
    if (!bars.empty())
        _progressBarService->InitializeBar(*panel.progressBar,
            bars[std::min(std::size_t(std::max(progress.TotalPassedStages(), 0)), bars.size() - 1)]);
    panel.enterCost->SetCurrency(ItemType::Energy, Configuration.energyRequireToStartDuel, 2);

    // Past the last stage of the ladder, the last names go on.
    const auto& stages = Configuration.Stages;
    const auto& difficulties = Configuration.Difficulties;
    // Stages count from 1 and indexes from 0, so stage 1 takes name 0. With 10 names stage 12
    // takes name 9, while the number shown stays 12. Both lists need at least one name.
    const std::size_t stage = std::min(std::size_t(std::max(progress.Stage(), 1) - 1), stages.size() - 1);
    const std::size_t difficulty = std::min(std::size_t(std::max(progress.Difficulty(), 0)), difficulties.size() - 1);
    panel.ShowStage(progress.Stage(), stages[stage], difficulties[difficulty], int(difficulty), progress.Wave());

    std::vector<Sprite> team;
    for (const Eggs::EggInfo& egg : ServiceLocator::Get<Eggs::CollectionService>().GetTeam())
        team.push_back(egg.EggSprite());
    panel.ShowTeam(team);

    // The buttons exclude each other: a finished stage must be completed before the next duel.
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

// Starts the guided summon: part 2 shows and the start button goes. Summon then moves on to part
// 3, and the drop that follows brings the button back in OnSlotDropped.
void DuelsService::OnTutorialFinished(Tutorials::TutorialId id)
{
    if (id != Tutorials::TutorialId::FirstLevel || !_data)
        return;
    _screen->firstLevelFtuePart2->SetActive(true);
    _screen->startButton->SetActive(false);
}

// Acts only in part 3 of the guide; other drops pass by.
void DuelsService::OnSlotDropped()
{
    if (!_screen->firstLevelFtuePart3->IsActive())
        return;
    _screen->startButton->SetActive(true);
    _screen->firstLevelFtuePart3->SetActive(false);
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(Tutorials::TutorialId::StartBattle);
}

// --- The start

void DuelsService::StartDuel()
{
    if (!_data || _data->duelIsActive)
        return;
    FinishTutorial(Tutorials::TutorialId::StartBattle);
    StartDuelAsync().Forget();
}

// Waits twice, for the button to go and for the enemy's opening, and checks the duel after each
// wait. Only then does the fight run.
Task<> DuelsService::StartDuelAsync()
{
    const std::uint64_t duel = _duelNumber;
    _analyticsService->Send(AnalyticEvent::LevelEvent,
        {{"progression", ToJson(Data().Progression)}, {"source", "start"}, {"time_left", int(_data->timeLeft)},
            {"mode", NameOf(_data->currentMode)}});
    // duelIsActive is still false during the waits, so the button itself must refuse a second tap.
    _screen->startButtonFace->SetInteractable(false);
    co_await _screen->startButton->Hide(false);
    // The duel may have been left while the button went.
    if (!IsCurrent(duel))
        co_return;
    // In the arena and the farm the flag comes when the opponent's loop first fails to place an
    // egg.
    co_await DuelsTask::WaitUntil([this] { return _data && _data->isEnemyReady; });
    if (!IsCurrent(duel))
        co_return;

    // Made ready again for the next duel, as the button is only hidden here.
    _screen->startButtonFace->SetInteractable(true);
    _screen->startButton->SetActive(false);
    _screen->versusBadge->SetActive(true);
    _screen->BoostersTab->Show(false).Forget();
    // Set before SyncClock, which takes the chosen speed only from an active duel.
    _data->duelIsActive = true;
    SyncClock();
    _screen->playerBoard->ActiveBoard();
    _screen->enemyBoard->ActiveBoard();
    ResetTimerScale();
    _wasUrgentLastFrame = false;
    _lastUrgentAnimationTime = 0;
}

} // namespace Duels

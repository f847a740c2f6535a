#include "balancebot/Player.h"

#include "duels/DuelUtils.h"
#include "duels/DuelsService.h"
#include "duels/DuelsSignals.h"
#include "engine/core/Failure.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "events/farm/FarmService.h"
#include "framework/services/ServiceLocator.h"
#include "items/eggs/CollectionService.h"
#include "player/saving/KGPlayerService.h"
#include "playtest/Sight.h"
#include "progression/workshop/WorkshopService.h"
#include "progression/workshop/view/WorkshopUpgradeTile.h"
#include "skills/DuelSkill.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace BalanceBot {

using Playtest::FindVisible;
using Playtest::SeenNode;

namespace {

// What closes the pop-ups that a player meets, in the order that a player would try them: the ones that pay first.
constexpr std::string_view Dismissers[] = {
    "DailyRewardsPopUp/\"Claim!\"",
    "IdleRewardsPopUp/claimButton",
    "\"Awesome!\"",
    "\"Tap to continue\"",
    "tapToContinueText",
    "RewardsReceivedPopUpView/closeButton",
    "\"OK\"",
    "\"Later\"",
    "\"Continue\"",
    "closeButton",
    "_quitButton",
    "quitButton",
};

// The board's places, front row first.
constexpr std::string_view BoardSlots[] = {"playerBoard/Slot02", "playerBoard/Slot01", "playerBoard/Slot03",
    "playerBoard/Slot00", "playerBoard/Slot04", "playerBoard/Slot12", "playerBoard/Slot11", "playerBoard/Slot13",
    "playerBoard/Slot10", "playerBoard/Slot14"};

constexpr double SecondsPerDuelLook = 2;
constexpr double LongestDuel = 240;
constexpr int MostUpgradesAtOnce = 400;
constexpr int MostChestsAVisit = 5;
constexpr int MostEggListPages = 16;
constexpr int LossesBeforeGivingUp = 3;
constexpr int MostFarmsAVisit = 3;
constexpr double GemsKeptForStars = 200;

double Number(const Json& record, std::string_view pointer)
{
    const Json* value = record.FindPointer(pointer);
    return value ? value->AsDouble() : 0;
}

// Reachable, and not a button that is greyed out.
bool Answers(const SeenNode& seen)
{
    const auto* button = dynamic_cast<const Engine::Button*>(seen.node);
    return Playtest::IsReachable(seen) && (!button || button->IsInteractable());
}

std::optional<SeenNode> FirstTappable(std::string_view target)
{
    for (const SeenNode& seen : FindVisible(target))
        if (Answers(seen))
            return seen;
    return std::nullopt;
}

// A skill is announced by its name with spaces between the words.
bool IsSkill(std::string_view announced)
{
    std::string name(announced);
    std::erase(name, ' ');
    return std::ranges::any_of(ValuesOf<Duels::DuelSkill>(),
        [&](Duels::DuelSkill skill) { return skill != Duels::DuelSkill::None && NameOf(skill) == name; });
}

const Duels::DuelData* DuelClock()
{
    const auto* duels = ServiceLocator::Find<Duels::DuelsService>();
    return duels ? duels->Duel() : nullptr;
}

// The workshop's upgrades that gold pays for and that are open, in the order of the screen, each at its level's price.
std::vector<Upgrade> GoldUpgrades()
{
    auto* workshop = ServiceLocator::Find<Workshop::WorkshopService>();
    if (!workshop)
        return {};
    std::vector<Upgrade> upgrades;
    for (const Workshop::WorkshopUpgradeConfig& config : workshop->Configuration.workshopUpgradeConfigs) {
        const int level = workshop->Data().GetStateLevel(config.Type);
        if (config.PriceCurrency != Items::ItemType::Gold || !KGInfrastructure::IsConditionMet(config.Condition) ||
            (config.MaxLevel && level >= *config.MaxLevel))
            continue;
        upgrades.push_back({config.Name, Duels::DuelUtils::FormulasMap(config.PriceFormulaType, level, 1), level,
            config.PriceFormulaType, config.MaxLevel});
    }
    return upgrades;
}

// The cheapest upgrade that gold buys, as a player reads the prices on the tiles; gems are kept for the eggs.
std::optional<Upgrade> CheapestUpgrade()
{
    const std::vector<Upgrade> upgrades = GoldUpgrades();
    if (upgrades.empty())
        return std::nullopt;
    return *std::ranges::min_element(upgrades, {}, &Upgrade::price);
}

} // namespace

// How many upgrades this gold would pay for, the cheapest first, each raising its own next price.
int UpgradesThatGoldBuys(double gold)
{
    std::vector<Upgrade> upgrades = GoldUpgrades();
    int bought = 0;
    for (; bought < 1000 && !upgrades.empty(); ++bought) {
        const auto cheapest = std::ranges::min_element(upgrades, {}, &Upgrade::price);
        if (cheapest->price > gold)
            break;
        gold -= cheapest->price;
        ++cheapest->level;
        if (cheapest->maxLevel && cheapest->level >= *cheapest->maxLevel)
            upgrades.erase(cheapest);
        else
            cheapest->price = Duels::DuelUtils::FormulasMap(cheapest->formula, cheapest->level, 1);
    }
    return bought;
}

double Player::Clock() const
{
    return double(_game.platform.clock.MonotonicMicroseconds() - _startMicroseconds) / 1e6;
}

double Player::Played() const
{
    return _playedBefore + (_visitStarted < 0 ? 0 : Clock() - _visitStarted);
}

void Player::Note(const std::string& what) const
{
    if (verbose)
        fmt::print("  [{:>9.1f}s] {}\n", Clock(), what);
}

bool Player::OverBudget() const
{
    return Clock() > _visitEnds;
}

bool Player::Sees(std::string_view target) const
{
    return !FindVisible(target).empty();
}

bool Player::CanTap(std::string_view target) const
{
    return FirstTappable(target).has_value();
}

bool Player::TryTap(std::string_view target)
{
    if (!CanTap(target))
        return false;
    try {
        _hand.Tap(target);
        _game.Pass(0.4);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool Player::TryDrag(std::string_view from, std::string_view to)
{
    if (!Sees(from) || !Sees(to))
        return false;
    try {
        _hand.Drag(from, to);
        _game.Pass(0.3);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A tutorial dims the screen and points at what to tap next; a text of its guide is tapped away.
bool Player::FollowTutorial()
{
    if (!Sees("TutorialManager/dimImage") && !Sees("TutorialManager/chatContainer"))
        return false;
    if (Sees("TutorialManager/tapToContinueText") && TryTap("TutorialManager/chatContainer"))
        return true;
    const auto hand = FindVisible("TutorialManager/hand");
    if (!hand.empty()) {
        // The pointer's tip is near what it points at: tap the nearest thing that reacts, outside the tutorial.
        const Base::Vec2 tip = hand.front().rect.Center();
        const auto guide = FindVisible("TutorialManager");
        const Engine::Node* tutorial = guide.empty() ? nullptr : guide.front().node;
        std::optional<SeenNode> nearest;
        float best = 0;
        for (const SeenNode& seen : Playtest::VisibleNodes()) {
            if ((tutorial && seen.node->IsWithin(*tutorial)) || !Playtest::IsTappable(seen))
                continue;
            const Base::Vec2 centre = seen.rect.Center();
            const float distance = std::hypot(centre.x - tip.x, centre.y - tip.y);
            if (!nearest || distance < best)
                nearest = seen, best = distance;
        }
        if (nearest) {
            Note(fmt::format("tutorial points at {}", nearest->node->Name()));
            _hand.TapAt(nearest->rect.Center());
            _game.Pass(0.6);
            return true;
        }
    }
    if (TryTap("TutorialManager/chatContainer"))
        return true;
    _game.Pass(0.5);
    return true;
}

bool Player::Dismiss()
{
    if (FollowTutorial())
        return true;
    if (!PopUpOpen())
        return false;
    for (const std::string_view target : Dismissers)
        if (TryTap(target)) {
            Note(fmt::format("dismissed with {}", target));
            return true;
        }
    // A pop-up that none of those closes goes with the back key, as on a phone.
    Note("closes an unknown pop-up with the back key");
    _hand.Press(Platform::Key::Back);
    _game.Pass(0.5);
    return true;
}

bool Player::PopUpOpen() const
{
    const auto layers = FindVisible("PopUps");
    if (layers.empty())
        return false;
    const auto visible = Playtest::VisibleNodes();
    return std::ranges::any_of(visible, [&](const SeenNode& seen) {
        return seen.node != layers.front().node && seen.node->IsWithin(*layers.front().node);
    });
}

bool Player::AtHome() const
{
    return Sees("HomeView") && CanTap("StageTab");
}

// Closes whatever stands in the way, known or not. A screen that keeps something open gets the back key.
void Player::ClearWay()
{
    for (int tries = 0; tries < 40; ++tries) {
        _game.Pass(0.3);
        if (Sees("fadeBackground")) {
            _game.Pass(1);
            continue;
        }
        if (Dismiss())
            continue;
        if (CanTap("enterWorldButton")) {
            TryTap("enterWorldButton");
            _game.StepUntil([this] { return !Sees("fadeBackground"); }, 10);
            continue;
        }
        return;
    }
    ++_tally.stuck;
    Note("could not clear the way from: " + Playtest::DescribeTexts());
}

bool Player::InDuel() const
{
    // Not the summon button alone: the egg cards have one too.
    return Sees("playerBoard");
}

void Player::GoHome()
{
    ClearWay();
    if (InDuel())
        PlayDuel();
    for (int tries = 0; tries < 5 && !AtHome(); ++tries) {
        _hand.Press(Platform::Key::Back);
        _game.Pass(0.5);
        ClearWay();
    }
    TryTap("StageTab");
}

void Player::FirstStart()
{
    _startMicroseconds = _game.platform.clock.MonotonicMicroseconds();
    _game.StepUntil([this] { return Sees("TermsOfServicePopUp") || Sees("enterWorldButton"); }, 30);
    TryTap("acceptAllButton");
    TryTap("confirmButton");
    _game.StepUntil([this] { return CanTap("enterWorldButton"); }, 30);
    ClearWay();
}

void Player::Return(double hoursAway, bool closed)
{
    if (closed) {
        _game.Quit();
        _game.platform.clock.Advance(std::int64_t(hoursAway * 3600e6));
        _game.Start();
        _game.StepUntil([this] { return CanTap("enterWorldButton"); }, 30);
    } else {
        _game.platform.display.Push({.kind = Platform::InputEvent::Kind::Pause});
        _game.Step();
        _game.platform.clock.Advance(std::int64_t(hoursAway * 3600e6));
        _game.platform.display.Push({.kind = Platform::InputEvent::Kind::Resume});
        _game.Step();
    }
    _game.Pass(2);
    ClearWay();
}

Standing Player::Look() const
{
    Standing standing;
    auto* service = ServiceLocator::Find<KGPlayerService>();
    if (!service || !service->Player)
        return standing;
    const Json record = service->Player->ToJson();
    standing.stage = int(Number(record, "/DuelsNamespace/Progression/Progress"));
    if (const auto wave = FindVisible("currentWaveText"); !wave.empty())
        if (const auto* text = dynamic_cast<const Engine::Text*>(wave.front().node))
            standing.wave = text->PlainText();
    standing.level = int(Number(record, "/LevelNamespace/Level"));
    standing.gold = Number(record, "/CoreCurrencyNamespace/Gold");
    standing.gems = Number(record, "/CoreCurrencyNamespace/Gems");
    standing.energy = Number(record, "/EnergyNamespace/Energy");
    if (const std::optional<Upgrade> upgrade = CheapestUpgrade())
        standing.nextUpgrade = upgrade->price;
    if (const Json* eggs = record.FindPointer("/CollectionNamespace/Eggs"); eggs && eggs->IsObject())
        for (const auto& [id, egg] : eggs->AsObject()) {
            if (const Json* unlocked = egg.FindPointer("/state/isUnlocked"); unlocked && unlocked->AsBool())
                ++standing.eggs;
            if (const Json* shards = egg.FindPointer("/state/shards"))
                standing.shards += int(shards->AsDouble());
        }
    if (const Json* seen = record.FindPointer("/FeatureUnlockNamespace/AlreadySeenFeatures"); seen && seen->IsArray())
        for (const Json& name : seen->AsArray())
            (IsSkill(name.AsString()) ? standing.skills : standing.features).push_back(name.AsString());
    return standing;
}

void Player::Visit(double budgetSeconds)
{
    _visitStarted = Clock();
    _visitEnds = Clock() + budgetSeconds;
    GoHome();
    Claim();
    SpendInWorkshop();
    int lossesInARow = 0;
    int farms = 0;
    while (!OverBudget()) {
        GoHome();
        const Standing before = Look();
        if (before.energy < 1) {
            ++_tally.energyWaits;
            Note("out of energy");
            break;
        }
        const int lostBefore = _tally.duelsLost;
        if (!FightDuel())
            break;
        lossesInARow = _tally.duelsLost > lostBefore ? lossesInARow + 1 : 0;
        ClaimMissions();
        SpendInWorkshop();
        GrowEggs();
        // A wave that beats the team again and again sends it to the farm for gold, a few times, and then it waits for
        // a stronger team: a player would come back later.
        if (lossesInARow >= LossesBeforeGivingUp && farms < MostFarmsAVisit && PlayFarm()) {
            ++farms;
            SpendInWorkshop();
            lossesInARow = LossesBeforeGivingUp - 1;
            continue;
        }
        if (lossesInARow >= LossesBeforeGivingUp) {
            ++_tally.walls;
            Note("gives up on this wave for now");
            break;
        }
    }
    GoHome();
    Claim();
    SpendInWorkshop();
    GrowEggs();
    GoHome();
    if (OverBudget())
        Note("the visit's time is up");
    const Standing end = Look();
    _tally.visitEnds.push_back({Played(), end.gold, end.nextUpgrade, _mostUpgradesHeld});
    _mostUpgradesHeld = 0;
    _playedBefore = Played();
    _visitStarted = -1;
}

void Player::ClaimFromBadge(std::string_view badge, std::initializer_list<std::string_view> buttons)
{
    if (OverBudget())
        return;
    // A badge that ranks below its column's others waits behind the "More" button, which closes it again.
    const bool inMenu = !CanTap(badge) && TryTap("featureIconsMenuButton");
    if (inMenu)
        _game.Pass(0.5);
    if (!Sees(fmt::format("{}/redDot", badge)) || !TryTap(badge)) {
        if (inMenu)
            TryTap("featureIconsMenuButton");
        return;
    }
    const double goldBefore = Look().gold;
    _game.Pass(1);
    for (const std::string_view button : buttons)
        for (int times = 0; times < 10 && TryTap(button); ++times)
            ClearWay();
    GoHome();
    Note(fmt::format("claims at {}: {:+.0f} gold", badge, Look().gold - goldBefore));
}

// What a duel may have completed: missions, their milestones and the stage's milestone chests.
void Player::ClaimMissions()
{
    ClaimFromBadge("MissionsBadge", {"claimAllButton", "claimButton", "KGMilestoneView/redDot"});
    for (int times = 0; times < 5 && TryTap("KGMilestoneView/redDot"); ++times)
        ClearWay();
}

void Player::Claim()
{
    ClaimFromBadge("DailyRewardsBadge", {"\"Claim!\""});
    ClaimFromBadge("IdleRewardsBadge", {"claimButton"});
    ClaimMissions();
    ClaimFromBadge("SeasonPassBadge", {"_claimAllButton"});
    ClaimMail();
    BuyEggChests();
}

// Gems beyond a reserve for the eggs' stars go on egg chests in the store, one at a time.
void Player::BuyEggChests()
{
    if (OverBudget() || Look().gems < GemsKeptForStars || !TryTap("StoreBadge"))
        return;
    _game.Pass(1);
    for (int page = 0; page < 6 && !CanTap("x1EggsChestButton") && TryScroll("storeScroll", 700); ++page) {
    }
    for (int times = 0; times < MostChestsAVisit && !OverBudget(); ++times) {
        const double before = Look().gems;
        if (before < GemsKeptForStars || !TryTap("x1EggsChestButton"))
            break;
        _game.Pass(1);
        for (int opening = 0; opening < 10 && TryTap("speedButton"); ++opening)
            _game.Pass(0.5);
        ClearWay();
        if (Look().gems >= before)
            break;
        Note("buys an egg chest");
    }
    GoHome();
}

// The inbox waits behind the side menu, which shows a red dot when something is in it.
void Player::ClaimMail()
{
    if (OverBudget() || !TryTap("menuButton"))
        return;
    _game.Pass(0.5);
    if (Sees("mailBoxRedIndicator") && TryTap("\"Inbox\"")) {
        _game.StepUntil([this] { return Sees("MailBoxTile"); }, 3);
        for (int times = 0; times < 10 && TryTap("MailBoxTile/freeClaimButton"); ++times) {
            Note("claims a mail");
            ClearWay();
        }
    }
    GoHome();
}

// Summons while the mana lasts and puts what the holder has onto free places of the board.
void Player::PlaceEggs()
{
    for (int times = 0; times < 6 && TryTap("summonButton"); ++times) {
    }
    for (int item = 0; item < 5 && Sees("HolderItem0"); ++item)
        for (const std::string_view slot : BoardSlots) {
            const std::size_t before = FindVisible("HolderItem0").size();
            if (!TryDrag("HolderItem0", slot))
                break;
            if (FindVisible("HolderItem0").size() < before || !Sees("HolderItem0"))
                break;
        }
}

bool Player::FightDuel()
{
    if (TryTap("nextStageButton")) {
        Note("moves on to the next stage");
        ClearWay();
    }
    if (!TryTap("enterButton")) {
        Note("cannot enter a duel from: " + Playtest::DescribeTexts());
        return false;
    }
    if (!_game.StepUntil([this] { return InDuel(); }, 10)) {
        Note("no duel opened");
        return false;
    }
    return PlayDuel();
}

bool Player::PlayDuel()
{
    ClearWay();
    PlaceEggs();
    TryTap("startButtonFace");
    const double played = Played();
    const int stage = Look().stage;
    const double ends = Clock() + LongestDuel;
    bool won = false;
    bool lost = false;
    // The duel's own clock, read as it ends: it stops at the last kill or when the time is out.
    _duelSeconds.reset();
    auto& completed = SignalBus::Get<Duels::DuelCompletedSignal>();
    completed.Subscribe(this, [this] {
        if (const Duels::DuelData* duel = DuelClock())
            _duelSeconds = duel->totalDuration - duel->timeLeft;
    });
    const ScopeGuard unsubscribe([this, &completed] { completed.Unsubscribe(this); });
    while (Clock() < ends) {
        won = Sees("\"VICTORY\"");
        lost = Sees("\"DEFEAT\"");
        if (won || lost)
            break;
        if (!FollowTutorial())
            PlaceEggs();
        _game.Pass(SecondsPerDuelLook);
    }
    const std::optional<double> duelSeconds = _duelSeconds;
    if ((won || lost) && duelSeconds)
        _tally.duels.push_back({played, *duelSeconds, stage, won});
    if (won) {
        ++_tally.duelsWon;
        if (firstWinSeconds < 0)
            firstWinSeconds = Clock();
    } else if (lost)
        ++_tally.duelsLost;
    else
        ++_tally.stuck;
    Note(fmt::format("{} at stage {} after {:.0f}s of duel time",
        won        ? "won a duel"
            : lost ? "lost a duel"
                   : "a duel did not end",
        stage, duelSeconds.value_or(-1)));
    _game.Pass(1.5);
    ClearWay();
    return won || lost;
}

// The upgrade button of the tile that shows this name, scrolling the list until it is in view.
std::optional<SeenNode> Player::UpgradeButtonOf(const std::string& name)
{
    TryScroll("workshopScrollRect", -5000);
    for (int page = 0; page < 4; ++page) {
        for (const SeenNode& text : FindVisible(fmt::format("\"{}\"", name))) {
            const Engine::Node* tile = text.node;
            while (tile && !dynamic_cast<const Workshop::WorkshopUpgradeTile*>(tile))
                tile = tile->Parent();
            if (!tile)
                continue;
            for (const SeenNode& button : FindVisible("upgradeButton"))
                if (button.node->IsWithin(*tile) && Answers(button))
                    return button;
        }
        if (!TryScroll("workshopScrollRect", 500))
            break;
    }
    return std::nullopt;
}

// The farm's scarecrows do not fight back, and drop more gold than a stage's enemies; a timed round costs energy.
bool Player::PlayFarm()
{
    auto* farm = ServiceLocator::Find<Farm::FarmService>();
    if (OverBudget() || !farm || Look().energy < farm->Configuration.EntranceCost)
        return false;
    // With many badges on the home screen, the farm's badge waits behind the "More" button.
    if (!CanTap("FarmBadge") && TryTap("featureIconsMenuButton"))
        _game.Pass(0.5);
    if (!TryTap("FarmBadge")) {
        Note("cannot open the farm from: " + Playtest::DescribeTexts());
        return false;
    }
    if (!_game.StepUntil([this] { return Sees("FarmEntrancePopUp"); }, 3) ||
        !TryTap("FarmEntrancePopUp/confirmButton") || !_game.StepUntil([this] { return InDuel(); }, 10)) {
        ClearWay();
        return false;
    }
    ClearWay();
    PlaceEggs();
    TryTap("startButtonFace");
    const double ends = Clock() + LongestDuel;
    while (Clock() < ends && !Sees("\"Farm Summary\"")) {
        PlaceEggs();
        _game.Pass(SecondsPerDuelLook);
    }
    const bool ended = Sees("\"Farm Summary\"");
    ended ? ++_tally.farms : ++_tally.stuck;
    Note(ended ? "played the farm" : "the farm did not end");
    _game.Pass(1.5);
    ClearWay();
    return ended;
}

// Whatever gold pays for, tile after tile in the order of the screen, round and round until nothing is affordable, also
// when the visit's time is up: a player spends what the last duel brought before leaving.
void Player::SpendInWorkshop()
{
    const auto affordable = [this] {
        const double gold = Look().gold;
        std::vector<Upgrade> upgrades = GoldUpgrades();
        std::erase_if(upgrades, [gold](const Upgrade& upgrade) { return upgrade.price > gold; });
        return upgrades;
    };
    const int held = UpgradesThatGoldBuys(Look().gold);
    _mostUpgradesHeld = std::max(_mostUpgradesHeld, held);
    Note(fmt::format("holds {:.0f} gold, which buys {} upgrades", Look().gold, held));
    if (affordable().empty() || !TryTap("WorkshopTab"))
        return;
    ClearWay();
    for (int times = 0; times < MostUpgradesAtOnce; ++times) {
        const std::vector<Upgrade> upgrades = affordable();
        if (upgrades.empty())
            break;
        // The next tile after the one bought last, this time or before, so that every upgrade gets its turn.
        const std::vector<Upgrade> all = GoldUpgrades();
        const auto lastAt = std::ranges::find(all, _lastUpgrade, &Upgrade::name);
        const std::size_t from = lastAt == all.end() ? all.size() - 1 : std::size_t(lastAt - all.begin());
        std::optional<Upgrade> upgrade;
        for (std::size_t step = 1; step <= all.size() && !upgrade; ++step) {
            const Upgrade& next = all[(from + step) % all.size()];
            if (std::ranges::find(upgrades, next.name, &Upgrade::name) != upgrades.end())
                upgrade = next;
        }
        const std::optional<SeenNode> button = upgrade ? UpgradeButtonOf(upgrade->name) : std::nullopt;
        if (!button) {
            Note(fmt::format("cannot find the tile of {}", upgrade ? upgrade->name : "an upgrade"));
            break;
        }
        Note("upgrades " + upgrade->name);
        _hand.TapAt(button->rect.Center());
        _game.Pass(0.3);
        FollowTutorial();
        _lastUpgrade = upgrade->name;
    }
    GoHome();
}

void Player::GrowEggs()
{
    if (OverBudget() || !TryTap("InventoryTab"))
        return;
    ClearWay();
    // Down the whole list from its top, where it does not always stand: the rarer eggs stand below the common ones.
    TryScroll("eggList", -50000);
    for (int page = 0; page < MostEggListPages; ++page) {
        // An egg with enough shards is unlocked from its card.
        for (int times = 0; times < 10 && TryTap("eggList/summonButton"); ++times) {
            Note("unlocks an egg");
            ClearWay();
        }
        std::vector<std::string> cards;
        for (const SeenNode& seen : FindVisible("eggList"))
            for (const SeenNode& card : Playtest::VisibleNodes())
                if (card.node->Name().starts_with("Egg") && card.node->IsWithin(*seen.node) && card.rect.height > 200)
                    cards.push_back(card.node->Name());
        for (const std::string& card : cards)
            GrowEgg(card);
        if (!TryScroll("eggList", 900))
            break;
    }
    ImproveTeam();
    GoHome();
}

// The strongest egg outside a full team takes the place of the weakest one in it: rarity first, then stars and level,
// as the cards show them.
void Player::ImproveTeam()
{
    auto* collection = ServiceLocator::Find<Eggs::CollectionService>();
    auto* service = ServiceLocator::Find<KGPlayerService>();
    if (!collection || !service || !service->Player)
        return;
    const Json record = service->Player->ToJson();
    const Json* eggs = record.FindPointer("/CollectionNamespace/Eggs");
    const Json* slots = record.FindPointer("/CollectionNamespace/EggSlots");
    if (!eggs || !eggs->IsObject() || !slots || !slots->IsArray())
        return;
    std::set<int> team;
    for (const Json& slot : slots->AsArray())
        if (const Json* id = slot.FindPointer("/EggId"); id && id->AsDouble() >= 0)
            team.insert(int(id->AsDouble()));
    struct Scored {
        int id = -1;
        double score = 0;
    };
    Scored weakest{.score = 1e9};
    Scored strongest{.score = -1};
    for (const auto& [key, egg] : eggs->AsObject()) {
        const Json* unlocked = egg.FindPointer("/state/isUnlocked");
        if (!unlocked || !unlocked->AsBool())
            continue;
        const int id = int(Number(egg, "/state/id"));
        const double score = 10000.0 * int(collection->GetEggConfig(id).Rarity) + 100 * Number(egg, "/state/stars") +
            Number(egg, "/state/level");
        if (team.contains(id) && score < weakest.score)
            weakest = {id, score};
        else if (!team.contains(id) && !_unplaceable.contains(id) && score > strongest.score)
            strongest = {id, score};
    }
    if (weakest.id < 0 || strongest.id < 0 || strongest.score <= weakest.score)
        return;
    const auto cardOf = [&](int id) { return "Egg" + std::string(NameOf(collection->GetEggConfig(id).SpriteID)); };
    if (!OpenCard(cardOf(weakest.id)) || !TryTap("removeEggButton"))
        return ClearWay();
    Note(fmt::format("takes {} out of the team (team of {})", cardOf(weakest.id), team.size()));
    ClearWay();
    if (OpenCard(cardOf(strongest.id)) && TryTap("summonEggButton")) {
        Note(fmt::format("puts {} in the team in place of {}", cardOf(strongest.id), cardOf(weakest.id)));
    } else {
        // Its card could not be found or would not take it: the team gets its egg back, and that one is not tried
        // again.
        Note(fmt::format("cannot put {} in the team", cardOf(strongest.id)));
        _unplaceable.insert(strongest.id);
        ClearWay();
        if (OpenCard(cardOf(weakest.id)))
            TryTap("summonEggButton");
    }
    ClearWay();
}

// Finds an egg's card in the list and opens it.
bool Player::OpenCard(const std::string& card)
{
    TryScroll("eggList", -5000);
    for (int page = 0; page < 4 && !CanTap(card); ++page)
        TryScroll("eggList", 600);
    return TryTap(card) && _game.StepUntil([this] { return Sees("EggInfoFullScreenPopUp"); }, 2);
}

// Gives an owned egg the stars that its shards pay for, and a free place in the team.
void Player::GrowEgg(const std::string& card)
{
    if (OverBudget() || !Sees(card + "/\"Level") || !TryTap(card))
        return;
    if (!_game.StepUntil([this] { return Sees("EggInfoFullScreenPopUp"); }, 2))
        return;
    for (int times = 0; times < 5 && TryTap("upgradeEggButton"); ++times) {
        Note("stars " + card);
        ClearWay();
    }
    // The game offers to summon an egg that is in the team already, into a second place: a player would not.
    if (!Sees("removeEggButton") && TryTap("summonEggButton"))
        Note("puts " + card + " in the team");
    if (Sees("EggInfoFullScreenPopUp"))
        ClearWay();
}

bool Player::TryScroll(std::string_view target, float distance)
{
    try {
        _hand.Scroll(target, distance);
        _game.Pass(0.5);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace BalanceBot

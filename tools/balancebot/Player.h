#pragma once

#include "engine/core/Owner.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"

#include "progression/workshop/DuelFormulaType.h"

#include <optional>
#include <set>

namespace BalanceBot {

// What a player has at a moment, read from the record.
struct Standing {
    int stage = 0; // Duels won on the way, counting each wave.
    std::string wave; // As the home screen shows it, "stage ~ wave".
    int level = 0;
    double gold = 0;
    double gems = 0;
    double nextUpgrade = 0; // The price of the cheapest upgrade that gold buys in the workshop.
    double energy = 0;
    int eggs = 0;
    int shards = 0; // Of the eggs, owned or not.
    std::vector<std::string> features; // Announced so far, in order.
    std::vector<std::string> skills; // The egg skills discovered so far, which are announced as the features are.
};

struct Upgrade {
    std::string name;
    double price = 0;
    int level = 1;
    Workshop::DuelFormulaType formula{};
    std::optional<int> maxLevel;
};

// How many workshop upgrades this gold pays for now, the cheapest first.
int UpgradesThatGoldBuys(double gold);

// A stage duel as the player met it.
struct DuelRecord {
    double played = 0; // Playing time, in virtual seconds, when it began.
    double seconds = 0; // Of duel time, from the start to the result.
    int stage = 0; // The progress that it was fought at.
    bool won = false;
};

// What was left at the end of a visit, against what the workshop asks, and the most upgrades that the gold in hand
// paid for at one time in it (before it was spent).
struct VisitEnd {
    double played = 0;
    double gold = 0;
    double nextUpgrade = 0;
    int upgradesGoldBuys = 0;
};

struct Tally {
    std::vector<DuelRecord> duels;
    std::vector<VisitEnd> visitEnds;
    int duelsWon = 0;
    int duelsLost = 0;
    int energyWaits = 0; // Visits that ended wanting to fight with too little energy.
    int walls = 0; // Visits that ended on a wave lost three times in a row.
    int farms = 0; // Rounds on the farm, played for gold at a wall.
    int stuck = 0; // Times that a visit's budget ran out or a screen could not be cleared.
};

// Plays as a sensible player would, through taps and drags only: claims what is free, fights stage duels while the
// energy lasts, spends gold in the workshop, grows the eggs and keeps the best of them in the team.
class Player : public Engine::Owner {
public:
    explicit Player(Playtest::PlayedGame& game) : _game(game), _hand(game) {}

    // From a new device to the home screen, through the terms of service.
    void FirstStart();

    // Comes back after being away: from the background, or from a closed game.
    void Return(double hoursAway, bool closed);

    // Plays until nothing is left to do or the budget, in virtual seconds, runs out.
    void Visit(double budgetSeconds);

    Standing Look() const;
    const Tally& GetTally() const { return _tally; }

    // Virtual seconds since the first start.
    double Clock() const;
    // Virtual seconds spent playing, away time left out.
    double Played() const;
    double firstWinSeconds = -1;
    bool verbose = false;

private:
    bool Sees(std::string_view target) const;
    bool CanTap(std::string_view target) const;
    bool TryTap(std::string_view target);
    bool TryDrag(std::string_view from, std::string_view to);
    bool Dismiss();
    bool PopUpOpen() const;
    bool FollowTutorial();
    void ClearWay();
    bool AtHome() const;
    void GoHome();
    void Note(const std::string& what) const;
    bool OverBudget() const;

    void Claim();
    void ClaimMissions();
    void ClaimMail();
    void BuyEggChests();
    void ClaimFromBadge(std::string_view badge, std::initializer_list<std::string_view> buttons);
    bool InDuel() const;
    bool FightDuel();
    bool PlayDuel();
    bool PlayFarm();
    void PlaceEggs();
    void SpendInWorkshop();
    std::optional<Playtest::SeenNode> UpgradeButtonOf(const std::string& name);
    void GrowEggs();
    void GrowEgg(const std::string& card);
    void ImproveTeam();
    bool OpenCard(const std::string& card);
    bool TryScroll(std::string_view target, float distance);

    Playtest::PlayedGame& _game;
    Playtest::Hand _hand;
    Tally _tally;
    std::string _lastUpgrade; // Where the round of the workshop's tiles goes on.
    int _mostUpgradesHeld = 0; // That the gold in hand paid for, at its most, in this visit.
    std::optional<double> _duelSeconds; // Of the duel that ended last, by its own clock.
    std::set<int> _unplaceable; // Eggs that could not be put in the team.
    double _visitEnds = 0;
    double _visitStarted = -1;
    double _playedBefore = 0;
    std::int64_t _startMicroseconds = -1;
};

} // namespace BalanceBot

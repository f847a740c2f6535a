#pragma once

#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {
struct PlayerMetadata;
}

namespace Arena {

// One side of the versus card: face, name, stage and level. The league picture is there for a league that is not
// set by anything yet.
class ArenaPlayerMatchInfoWidget : public Node {
public:
    void Initialize(const PlayerMetadata& player);
    void SetName(std::string_view text);

protected:
    void Build() override;

private:
    BOUND(Image, avatarImage);
    BOUND(Image, leagueImage);
    BOUND(Text, nameText);
    BOUND(Text, progressText);
    BOUND(Text, levelText);
};

struct ArenaBattleMatchPopUpArgs {
    std::shared_ptr<const PlayerMetadata> CurrentArenaPlayerData;
    std::shared_ptr<const PlayerMetadata> EnemyArenaPlayerData;
};

// The two fighters face each other while the battle loads. It closes itself once the opponent's eggs are there, or
// the wait was called off, but not before its four seconds of show. No flow opens it yet.
class ArenaBattleMatchPopUp : public IPopUp {
public:
    void Initialize(const ArenaBattleMatchPopUpArgs& args);

    void SetPlayerEggsInfoAvailable() { _playerEggsInfoIsAvailable = true; }
    void Cancel() { _isCancelled = true; }

protected:
    void Build() override;
    void Update() override;
    void OnDestroy() override;

private:
    Task<> CycleLoadingText();
    Task<> HoldTheShow();

    BOUND(ArenaPlayerMatchInfoWidget, playerCard);
    BOUND(ArenaPlayerMatchInfoWidget, enemyCard);
    BOUND(Image, battleIcon);
    BOUND(Text, loadingText);
    AnyTask _cycling;
    AnyTask _show;
    bool _playerEggsInfoIsAvailable = false;
    bool _isCancelled = false;
    bool _waitingTime = false;
};

struct ArenaRewardsPopUpArgs {
    // Makes the table of rewards by rank that the pop-up shows a copy of.
    std::function<Element<Node>()> arenaRewardsTable;
};

// The arena's rewards by rank, in a table that the opener supplies. No flow opens it yet.
class ArenaRewardsPopUp : public IPopUp {
public:
    void Initialize(const ArenaRewardsPopUpArgs& args);

protected:
    void Build() override;

private:
    BOUND(Node, tableContainer);
};

} // namespace Arena

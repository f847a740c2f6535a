#pragma once

#include "ui/View.h"

namespace kit {
class ReelScrollView;
}

namespace Leaderboard {

class LeaderboardPlayerTile;

// The world ranking: a tab for the players and one for the clans, the weekly countdown, the list, and the player's
// own row pinned under it.
class LeaderboardView : public Node {
public:
    BOUND(kit::ReelScrollView, leaderboard);
    BOUND(Text, timeLeftText);
    BOUND(Text, descriptionText);
    BOUND(Text, emptyText); // Over a list without entries.
    BOUND(LeaderboardPlayerTile, currentPlayerTile);
    BOUND(kit::TabButton, worldButton);
    BOUND(kit::TabButton, clansButton);

protected:
    void Build() override;
};

// One tournament's ranking: its title, its countdown, the list and the player's own row.
class TournamentView : public Node {
public:
    BOUND(kit::ReelScrollView, leaderboard);
    BOUND(Text, timeLeftText);
    BOUND(Text, titleText);
    BOUND(LeaderboardPlayerTile, currentPlayerTile);

protected:
    void Build() override;
};

} // namespace Leaderboard

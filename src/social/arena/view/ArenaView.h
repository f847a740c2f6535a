#pragma once

#include "ui/View.h"

namespace kit {
class FaceButton;
class ReelScrollView;
} // namespace kit

namespace Leaderboard {
class LeaderboardPlayerTile;
}

namespace Arena {

// The arena: the week's countdown, the ranking with the player's own row pinned under it, and the battle button with
// what a fight costs and when the tickets come back.
class ArenaView : public Node {
public:
    BOUND(kit::ReelScrollView, arenaList);
    BOUND(Leaderboard::LeaderboardPlayerTile, currentPlayerTile);
    BOUND(kit::FaceButton, battleButton);
    BOUND(Text, timerText);
    BOUND(Text, resetTicketsTimerText);
    BOUND(Text, battlePriceText);
    BOUND(Image, battlePriceImage);

protected:
    void Build() override;
};

} // namespace Arena

#pragma once

#include "ui/kit/ReelScrollView.h"
#include "ui/loader/LoaderSignals.h"
#include "ui/screens/ScreenSignals.h"

namespace Leaderboard {

class LeaderboardPlayerTile;

// What the ranked screens (world, arena, tournaments) share: a list of one live-ops domain, and the own row.

// Covers the screen, waits for the ranking, builds the screen and opens it. When building fails the player is taken
// home; the transition is hidden however it ends. Everything is looked up before the screen opens, since the way home
// is dropped while a switch runs.
Task<> OpenRankedScreen(TransitionScreenType transition, ScreenID screen, std::function<void()> build);

// What a rank of the domain earns; none outside every band, and none for a domain without rewards.
std::optional<Items::ItemState> RewardOfRank(const std::string& domain, int rank);

// Empties the list and sets it up from the first entry, with a row for every player ranked in the domain, or at least
// `minimumRows`.
void ShowRanking(kit::ReelScrollView& list, const std::string& domain, GameSprite scoreSprite, float rowHeight,
    int minimumRows);

// The player's own row, with their rank, score and reward in the domain. A tap brings their row of the list up.
void ShowOwnRow(LeaderboardPlayerTile& tile, kit::ReelScrollView& list, const std::string& domain,
    GameSprite scoreSprite);

// Glides the list until the player's own rank in the domain is at the top.
void MoveToRank(kit::ReelScrollView& list, int rank);

} // namespace Leaderboard

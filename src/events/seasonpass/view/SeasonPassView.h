#pragma once

#include "ui/View.h"

#include <optional>

namespace kit {
class Bar;
}

namespace SeasonPass {

class SeasonPassTile;

// The season pass's screen: the season, its time left, the level and the tickets towards the next tier, over the
// list of tiers with their free and gold rewards.
class SeasonPassView : public Node {
public:
    // Empties the list. From the first call on, Tiles is not null.
    void ResetTiles();
    SeasonPassTile& AddTile();
    const std::vector<Ref<SeasonPassTile>>* Tiles() const { return _tiles ? &*_tiles : nullptr; }

    // Without a next tier the status reads "MAX".
    void ShowTickets(int tickets, std::optional<int> required);
    void ShowSeason(int season, int shownLevel);
    void ShowTimeLeft(std::string_view text);
    void ShowGoldPassUnlock(bool show);
    void SetClaimAllInteractable(bool interactable);

    // The share of the list above the view, from 0 at its top to 1 at its bottom.
    void ScrollTo(float fraction);

    void OnClaimAll(std::function<void()> action);
    void OnQuit(std::function<void()> action);
    void OnUnlock(std::function<void()> action);

    // While the screen is showing.
    bool IsOpen() const;

protected:
    void Build() override;

private:
    Element<Node> Status();

    std::optional<std::vector<Ref<SeasonPassTile>>> _tiles;

    BOUND(Text, _currentPassLevel);
    BOUND(Text, _currentSeasonText);
    BOUND(Text, _currentTicketsStatus);
    BOUND(kit::Bar, _currentPassLevelProgressSlider);
    BOUND(ScrollView, _seasonPassScroll);
    BOUND(Node, _seasonPassTableContent);
    BOUND(Button, _unlockSeasonPassButton);
    BOUND(Button, _claimAllButton);
    BOUND(Button, _quitButton);
    BOUND(Text, _timerText);
};

} // namespace SeasonPass

/*
 * Turns the player's count of collected days into a heading and one tile per prize of the current
 * cycle, with the layout worked out by the configuration.
 */
#include "events/dailyrewards/view/DailyRewardsPopUp.h"

#include "events/dailyrewards/view/DailyRewardTile.h"
#include "ui/kit/Kit.h"

namespace DailyRewards {

void DailyRewardsPopUp::Build()
{
    Add(kit::Dialog("Daily Rewards", kit::CloseButton().Bind(closeButton),
        kit::Row(kit::Icon("ui/calendar", 120),
            kit::Column(kit::InkHeading().Bind(cycleText),
                kit::Note("A new gift waits every day you play. Missed days keep your place.").FillWidth())
                .Align(Anchor::Left)
                .FillWidth())
            .Spacing(24)
            .FillWidth(),
        kit::Grid(4).Spacing(16, 24).AlignLastRow().Bind(tilesContainer))
            .Spacing(32));
}

void DailyRewardsPopUp::Initialize(const DailyRewardsPopUpArgs& args)
{
    const DailyRewardsConfiguration& settings = args.Configuration;
    const DailyRewardsLayout layout =
        settings.Layout(args.TotalDailyRewardsCollectedDays, args.IsEligibleToCollectDailyRewards);
    // Cycles count from 0, so cycle 0 reads "Week 1".
    cycleText->SetText(fmt::format("Week {}", layout.Cycle + 1));

    // The old tiles and the references to them go together, so a repeated Initialize neither
    // doubles the grid nor keeps stale references.
    tilesContainer->DestroyChildren();
    dailyGifts.clear();
    const std::vector<DailyPrizeData>& prizes = settings.PrizesOfCycle(layout.Cycle);
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        auto& tile = tilesContainer->Add(Make<DailyRewardTile>());
        // With ClaimedTiles 3 and CurrentTile 3, tiles 0 to 2 show as taken, tile 3 ("DAY 4") can
        // be claimed, and later ones are locked.
        tile.Initialize(prizes[i], int(i) + 1, int(i) == layout.CurrentTile, int(i) < layout.ClaimedTiles);
        dailyGifts.emplace_back(tile);
    }
}

} // namespace DailyRewards

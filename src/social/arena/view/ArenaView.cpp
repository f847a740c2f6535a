/*
 * Lays out the arena's page: a header with the countdown, the ranking list over the player's own
 * row, and a footer with the buttons. Build binds the parts that change to the view's members;
 * ArenaService sets the list, the price and the battle button's click when the screen opens, and
 * the two timers on its ticks.
 */
#include "social/arena/view/ArenaView.h"

#include "social/leaderboard/view/LeaderboardPlayerTile.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ReelScrollView.h"

namespace Arena {

void ArenaView::Build()
{
    auto weekly = kit::Counter(kit::Icon("ui/clock", 56), kit::Quiet("Season ends in").FontSize(32),
        kit::LightNumber().FontSize(40).Bind(timerText));
    auto header =
        kit::Header("scenery/header-arena")
            .With(kit::Title("Arena"), std::move(weekly), kit::Label("Win duels to earn trophies").FontSize(32));

    // Fill gives the list the height that is left, while the own row sits outside the scrolled
    // content and so stays in sight.
    auto ranking = kit::Column(Make<kit::ReelScrollView>().Fill().Bind(arenaList),
        kit::Stack(Make<Leaderboard::LeaderboardPlayerTile>().Bind(currentPlayerTile)).FillWidth())
                       .Spacing(16)
                       .Padding({kit::ScreenMargin, 16, kit::ScreenMargin, 0})
                       .Fill();

    auto price = kit::Row(kit::Icon(64).Bind(battlePriceImage), kit::Number().Bind(battlePriceText)).Spacing(8);
    // Has no ButtonID, unlike the back and store buttons: its click is set by ArenaService::Build.
    auto battle = kit::PrimaryButton("Battle").Width(400).Bind(battleButton).With(std::move(price));
    auto tickets = kit::Quiet().FontSize(30).Bind(resetTicketsTimerText);
    // More tickets, from the store.
    auto more = kit::IconButton("ui/plus", kit::Palettes::Buy)
                    .Named("ticketsStoreButton")
                    .WithComponent<ButtonWrapper>(ButtonID::OpenArenaStoreOffers);
    auto footer = kit::Footer().With(kit::BackButton().WithComponent<ButtonWrapper>(ButtonID::EnterHomeScreen),
        kit::Spacer(), std::move(more), kit::Column(std::move(battle), std::move(tickets)).Spacing(4));

    Add(kit::Page().With(std::move(header), std::move(ranking), std::move(footer)));
}

} // namespace Arena

/*
 * Lays out the world ranking and the tournament ranking, which share the countdown and the body of
 * list, own row and footer. Only the layout is decided here: texts that change, tabs and lists are
 * bound to the views' public fields, for the code that runs the screen to fill.
 */
#include "social/leaderboard/view/LeaderboardView.h"

#include "social/leaderboard/view/LeaderboardPlayerTile.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ReelScrollView.h"

namespace Leaderboard {
namespace {

// Takes the field by reference, so the text made here is bound to the calling view's own member.
Element<Node> Countdown(std::string caption, Bound<Text>& time)
{
    return kit::Counter(kit::Icon("ui/clock", 56), kit::Quiet(std::move(caption)).FontSize(32),
        kit::LightNumber().FontSize(40).Bind(time));
}

// The list over the player's own row, and the way back.
Element<Node> RankedBody(Bound<kit::ReelScrollView>& list, Bound<LeaderboardPlayerTile>& own, Element<Node> empty)
{
    // The notice shares a stack with the list and so lies over it. The own row is outside the list
    // and doesn't scroll with it.
    auto body = kit::Column(kit::Stack(Make<kit::ReelScrollView>().Fill().Bind(list), std::move(empty)).Fill(),
        kit::Stack(Make<LeaderboardPlayerTile>().Bind(own)).FillWidth())
                    .Spacing(16)
                    .Padding({kit::ScreenMargin, 16, kit::ScreenMargin, 0})
                    .Fill();
    auto footer =
        kit::Footer().With(kit::BackButton().WithComponent<ButtonWrapper>(ButtonID::EnterHomeScreen), kit::Spacer());
    return kit::Column(std::move(body), std::move(footer)).Spacing(0).Fill();
}

} // namespace

void LeaderboardView::Build()
{
    auto header = kit::Header("scenery/header-leaderboard")
                      .With(kit::Title("Rankings"), Countdown("Rewards in", timeLeftText),
                          kit::Label().FontSize(32).Bind(descriptionText));
    // The tabs get no click action here; LeaderboardService sets it, along with which one is
    // selected.
    auto tabs = kit::Row(kit::Tab("Players", "ui/star").Height(kit::TouchSize).Bind(worldButton),
        kit::Tab("Clans", "ui/banner").Height(kit::TouchSize).Bind(clansButton))
                    .Spacing(16)
                    .FillWidth()
                    .Padding({kit::ScreenMargin, 16, kit::ScreenMargin, 0});
    // Starts hidden, and is shown once a filled list turns out to have no rows.
    auto empty = kit::LightBody("No clans on this world yet").Align(Anchor::Center).Hidden().Bind(emptyText);
    Add(kit::Page().With(std::move(header), std::move(tabs),
        RankedBody(leaderboard, currentPlayerTile, std::move(empty))));
}

void TournamentView::Build()
{
    auto header = kit::Header("scenery/header-tournament")
                      .With(kit::Title().Bind(titleText), Countdown("Ends in", timeLeftText),
                          kit::Label("Win duels to score points").FontSize(32));
    // RankedBody needs an element for the notice, so a hidden, empty stack stands in its place.
    Add(kit::Page().With(std::move(header), RankedBody(leaderboard, currentPlayerTile, kit::Stack().Hidden())));
}

} // namespace Leaderboard

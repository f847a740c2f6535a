/*
 * Lays out the season pass's screen and offers small setters to whoever drives it, without reading
 * any player data itself. Build binds the texts, bars and buttons that the Show methods and click
 * handlers use later, so it has to run before them. The list of tiers is filled from outside:
 * ResetTiles empties it, then each AddTile returns a new tile for the caller to initialize. Button
 * actions are handed in as functions, which keeps the rules of claiming and unlocking out of the
 * view.
 */
#include "events/seasonpass/view/SeasonPassView.h"

#include "events/seasonpass/view/SeasonPassTile.h"
#include "shell/tutorials/TutorialItem.h"
#include "ui/kit/Kit.h"

namespace SeasonPass {

void SeasonPassView::Build()
{
    auto timer = kit::Counter(kit::Icon("ui/clock", 52), kit::LightNumber().FontSize(40).Bind(_timerText));
    auto header = kit::Header("scenery/header-season", 330)
                      .With(kit::Title("Season Pass"),
                          kit::Row(kit::Chip("", kit::Alert).Bind(_currentSeasonText), timer).Spacing(16));

    // The two headings are as wide as the reward cards in a tile, 390, and share the list's side
    // margins, so each stands above its own column.
    auto tracks = kit::Row(kit::Heading("Free").FontSize(44).Width(390), kit::Spacer(),
        kit::Heading("Gold").FontSize(44).Tint(kit::Gold).Width(390))
                      .FillWidth()
                      .Padding({kit::ScreenMargin, 0, kit::ScreenMargin, 0});
    auto list = kit::Column().Spacing(16).FillWidth().Padding({kit::ScreenMargin, 8, kit::ScreenMargin, 32});

    auto footer = kit::Footer().With(kit::BackButton().Bind(_quitButton), kit::Spacer(),
        kit::BuyButton("Claim All").Width(330).Bind(_claimAllButton));

    using Tutorials::TutorialId;
    Add(kit::Page().With(header,
        Status().WithComponent<Tutorials::TutorialItem>(
            std::vector<Tutorials::TutorialItemData>{{TutorialId::SeasonPass, false, {{1}}}}),
        tracks.Margin({0, 8, 0, 8}),
        kit::ScrollList(list.Bind(_seasonPassTableContent))
            .Bind(_seasonPassScroll)
            .WithComponent<Tutorials::TutorialItem>(
                std::vector<Tutorials::TutorialItemData>{{TutorialId::SeasonPass, false, {{2}}}}),
        footer));
}

Element<Node> SeasonPassView::Status()
{
    auto level = Make<kit::BoxedText>("", kit::Outlined(60), kit::Framed(kit::Violet, kit::Radius::Round));
    auto crest = kit::Stack(kit::Rays(220), kit::Icon(GameSprite::SeasonPassTicket, 140),
        level.Padding(22, 4).At(Anchor::BottomRight, {10, 10}).Bind(_currentPassLevel))
                     .Size(170);
    auto bar = kit::ProgressBar(kit::BarColor::Progress, 56)
                   .Bind(_currentPassLevelProgressSlider)
                   .With(kit::Label().Bind(_currentTicketsStatus));
    auto progress = kit::Column(kit::LightBody("Tickets to the next tier").Align(Anchor::Left).FillWidth(), bar,
        kit::PrimaryButton("Unlock Gold Pass").Height(130).FillWidth().Bind(_unlockSeasonPassButton))
                        .Spacing(12)
                        .FillWidth();
    return kit::Surface(kit::Framed(kit::Violet, kit::Radius::Panel))
        .AsRow(28)
        .Padding(28, 20)
        .Margin({kit::ScreenMargin, 20, kit::ScreenMargin, 0})
        .With(crest, progress);
}

void SeasonPassView::ResetTiles()
{
    // The nodes and the references to them are dropped together, since a reference left in the
    // vector would point at a destroyed tile. The new vector is empty but present, which is how
    // Tiles tells an emptied list from one that was never filled.
    _seasonPassTableContent->DestroyChildren();
    _tiles.emplace();
}

SeasonPassTile& SeasonPassView::AddTile()
{
    auto& tile = _seasonPassTableContent->Add(Make<SeasonPassTile>());
    // Lets a tile be added without a ResetTiles before it.
    if (!_tiles)
        _tiles.emplace();
    _tiles->emplace_back(tile);
    return tile;
}

void SeasonPassView::ShowTickets(int tickets, std::optional<int> required)
{
    // No requirement means that there is no next tier, so the ticket count is left out and the bar
    // is full.
    if (!required) {
        _currentTicketsStatus->SetText("MAX");
        _currentPassLevelProgressSlider->SetValue(1);
        return;
    }
    _currentTicketsStatus->SetText(fmt::format("{}/{}", tickets, *required));
    // 15 tickets of 20 read "15/20" and fill 0.75 of the bar. A requirement of 0 gives a full bar
    // instead of a division by zero.
    _currentPassLevelProgressSlider->SetValue(*required > 0 ? float(tickets) / float(*required) : 1.0f);
}

void SeasonPassView::ShowSeason(int season, int shownLevel)
{
    _currentSeasonText->SetText(fmt::format("Season {}", season));
    _currentPassLevel->SetText(std::to_string(shownLevel));
}

void SeasonPassView::ShowTimeLeft(std::string_view text)
{
    _timerText->SetText(text);
}

void SeasonPassView::ShowGoldPassUnlock(bool show)
{
    _unlockSeasonPassButton->SetActive(show);
}

void SeasonPassView::SetClaimAllInteractable(bool interactable)
{
    _claimAllButton->SetInteractable(interactable);
}

void SeasonPassView::ScrollTo(float fraction)
{
    // With a maximum offset of 800, a fraction of 0.25 scrolls to 200. A negative fraction, as a
    // caller may get by aiming a little above the first tile, is raised to 0.
    _seasonPassScroll->SetOffset(std::max(0.0f, fraction) * _seasonPassScroll->MaximumOffset());
}

void SeasonPassView::OnClaimAll(std::function<void()> action)
{
    _claimAllButton->SetOnClick(std::move(action));
}

void SeasonPassView::OnQuit(std::function<void()> action)
{
    _quitButton->SetOnClick(std::move(action));
}

void SeasonPassView::OnUnlock(std::function<void()> action)
{
    _unlockSeasonPassButton->SetOnClick(std::move(action));
}

bool SeasonPassView::IsOpen() const
{
    // Any node of the screen would do as a probe: the season text counts as active only while the
    // nodes above it are active too.
    return _currentSeasonText->IsActiveInHierarchy();
}

} // namespace SeasonPass

/*
 * Shows the screen on which a world is chosen and entered: a picture, the selected world with its
 * buttons, and a list of worlds that is hidden until asked for. The view decides nothing itself.
 * WorldsService hands it the button actions through Reset, then the texts and entries to show, and
 * blocks the controls while a world is being entered.
 */
#include "player/worlds/view/WorldsView.h"

#include "ui/kit/Kit.h"
#include "ui/loading/TitleLogo.h"

namespace KGInfrastructure {
namespace {

// The picture is the loading screen's, and rises to make room for the controls.
constexpr float Rise = 130;
// Shared by the picture's move and the controls' fade, so that both end together.
constexpr float RiseSeconds = 0.45f;
constexpr Color LowestClouds = kit::Violet;

} // namespace

void WorldsView::Build()
{
    Add(Make<Box>(LowestClouds).Cover().BlockInput());
    Add(Make().Cover().Clip().With(kit::Backdrop("scenery/loading").Bind(scenery)));
    Add(TitleLogo());
    Add(Controls().Bind(controls));
    Add(List().Hidden().Bind(worldsSelectionContainer));
}

Element<Node> WorldsView::Controls()
{
    return kit::Column(
        kit::Well(kit::Icon("ui/globe", 88),
            // A long player's name shrinks the text rather than spill out of the well.
            kit::LightNumber()
                .FontSize(46)
                .Wrap()
                .FillWidth()
                .Height(138)
                .Align(Anchor::Left)
                .Bind(currentServerDescription),
            kit::SecondaryButton("Change").FontSize(42).Size(230, kit::TouchSize).Bind(openWorldSelection))
            .AsRow(20)
            .Height(162)
            .Padding({32, 0, 16, 0}),
        kit::PrimaryButton("Enter").FontSize(92).Size(620, 180).Bind(enterWorldButton),
        Make<Text>("", kit::Prose(30, kit::Lilac)).Bind(gameVersion))
        .Spacing(20)
        .Width(940)
        .At(Anchor::Bottom, {0, -20});
}

Element<Node> WorldsView::List()
{
    return kit::Page().With(
        kit::Header("scenery/header-worlds", 440)
            .With(kit::Title("Worlds"), kit::LightBody("You have a separate hero on every world.").Width(440)),
        kit::ScrollList(kit::Column().FillWidth().Padding(kit::ScreenMargin).Bind(worldsContent))
            .Bind(worldsScrollRect),
        kit::Footer()
            .Align(Anchor::Center)
            .With(kit::PrimaryButton("Confirm").Width(520).Bind(confirmSelectionButton)));
}

void WorldsView::OnEnable()
{
    // The last showing left the picture raised by Rise; without this step the next one would have
    // nothing left to animate.
    scenery->SetPosition({});
    Tweens::Move(*scenery, {0, -Rise}, RiseSeconds);
    controls->SetAlpha(0);
    Tweens::Fade(*controls, 1, RiseSeconds);
}

// Brings the screen back to its starting state each time it is opened: controls usable, list
// closed, and the handlers replaced by the new ones.
void WorldsView::Reset(Actions actions)
{
    SetEntering(false);
    openWorldSelection->SetOnClick(std::move(actions.openList));
    enterWorldButton->SetOnClick(std::move(actions.enter));
    // Closing the list is all there is to confirm, since the tap on a tile has already selected
    // the world. The back key therefore does the same.
    confirmSelectionButton->SetOnClick([this] { worldsSelectionContainer->SetActive(false); });
    confirmSelectionButton->SetAnswersBackKey(true);
    worldsSelectionContainer->SetActive(false);
}

void WorldsView::ShowSelected(std::string_view description)
{
    currentServerDescription->SetText(description);
}

void WorldsView::ShowList(const std::vector<WorldEntry>& worlds)
{
    worldsSelectionContainer->SetActive(true);
    // The rows are built anew at every opening, so names and labels are current; the old ones must
    // go first or the worlds would be listed twice.
    worldsContent->DestroyChildren();
    const WorldTile* selected = nullptr;
    for (const WorldEntry& world : worlds) {
        WorldTile& tile = worldsContent->Add(Make<WorldTile>().FillWidth());
        tile.Initialize(world);
        if (world.isActive)
            selected = &tile;
    }
    // Done after the loop, when the rows below the selected one are in place too. With no active
    // entry the pointer stays null and no scrolling is asked for.
    if (selected)
        worldsScrollRect->ScrollTo(*selected);
}

// Keeps a second tap from starting another entry, and the selection from changing under the one
// that is running.
void WorldsView::SetEntering(bool entering)
{
    enterWorldButton->SetInteractable(!entering);
    openWorldSelection->SetActive(!entering);
}

} // namespace KGInfrastructure

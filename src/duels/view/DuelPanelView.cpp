/*
 * Builds the stage tab and fills in its stage and team. Build lays out the name, the stage line,
 * the island with the team on it, the progress bar and the buttons, with sample texts that stand
 * until ShowStage replaces them. ShowStage and ShowTeam do not depend on each other and can be
 * called again in either order, but both need the nodes from Build.
 */
#include "duels/view/DuelPanelView.h"

#include "duels/view/DuelsScreenView.h"
#include "shell/tutorials/TutorialItem.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/kit/Kit.h"
#include "ui/progressbars/view/KGProgressBar.h"
#include "ui/rewards/KGRewardView.h"

#include <algorithm>

namespace Duels {
namespace {

constexpr Color DifficultyColors[] = {Color::Hex(0x5FCF3A), Color::Hex(0x3AA5FF), Color::Hex(0xA95CFF),
    Color::Hex(0xFF8A1F), Color::Hex(0xFF4A62)};

constexpr float IslandWidth = 646;
constexpr float IslandHeight = 731;
constexpr float TeamEggSize = 150;
// Five eggs of 150 with the row's spacing of -24 take 5 * 150 - 4 * 24 = 654, about the width of
// the island.
constexpr std::size_t MostShown = 5;

} // namespace

// The island and the duel's background share one list of names, so an entry added there needs a
// picture for both.
const std::vector<std::string_view>& DuelPanelView::StageIslands()
{
    return DuelsScreenView::StageScenery();
}

void DuelPanelView::Build()
{
    auto stageLine = Make<Box>(kit::Night.WithAlpha(0.85f), kit::Radius::Round)
                         .AsRow(16)
                         .Padding({28, 8, 28, 8})
                         .With(kit::Label("Stage").FontSize(38), kit::Label("1 ~ 1").FontSize(38).Bind(currentWaveText),
                             kit::Chip("Normal", DifficultyColors[0]).Bind(difficultyText));

    auto battle =
        kit::PrimaryButton("Battle")
            .FontSize(100)
            .Size(600, 190)
            .Bind(enterButton)
            .WithComponent<ButtonWrapper>(ButtonID::OpenDuels)
            .WithComponent<Tutorials::TutorialItem>(
                std::vector<Tutorials::TutorialItemData>{{Tutorials::TutorialId::NewPlayer, false, {{3, "."}}}}, true)
            .With(kit::Counter(kit::Price(50).Bind(enterCost)).Padding({20, 4, 24, 4}));
    // Both buttons lie in the same spot of one stack. This one starts hidden, and nothing in this
    // class swaps them.
    auto next = kit::BuyButton("Next Stage").FontSize(80).Size(600, 190).Hidden().Bind(nextStageButton);

    Add(kit::Column(kit::Ribbon("Sunny Meadow").Bind(stageNameText), std::move(stageLine),
        kit::Stack(Make<Image>().Size(IslandWidth, IslandHeight).Bind(stagesBackground),
            // The island leaves its middle ground free for the team.
            Make().AsRow(-24).Align(Anchor::Bottom).At(Anchor::Top, {0, 345}).Bind(teamContainer)),
        Make<KGProgressBar>().Width(820).Named("stageProgressBar").Bind(progressBar),
        kit::Stack(std::move(battle), std::move(next)))
            .Spacing(8)
            .Align(Anchor::Top)
            .Padding({0, 8, 0, 24})
            .Fill());
}

void DuelPanelView::ShowTeam(const std::vector<Sprite>& eggs)
{
    // The old eggs go first, so repeated calls do not pile up; an empty team leaves the island
    // bare.
    teamContainer->DestroyChildren();
    for (std::size_t i = 0; i < eggs.size() && i < MostShown; ++i)
        teamContainer->Add(Make<Image>(eggs[i]).Size(TeamEggSize));
}

void DuelPanelView::ShowStage(int stage, std::string_view stageName, std::string_view difficulty, int difficultyIndex,
    int wave)
{
    const auto& islands = StageIslands();
    // Stages count from 1 and islands from 0. Stage 0 is raised to 1 before the cast, as -1 would
    // become a huge index and pick the last island. With ten islands, stage 12 gives 11, which is
    // clamped to 9. The list must not be empty.
    const std::size_t index = std::clamp<std::size_t>(std::size_t(std::max(stage, 1) - 1), 0, islands.size() - 1);
    stagesBackground->SetSprite(Sprite::Named("scenery/island-" + std::string(islands[index])));
    stageNameText->SetText(stageName);
    // The text shows the stage as given, without the clamp: stage 12, wave 3 reads "12 ~ 3".
    currentWaveText->SetText(std::to_string(stage) + " ~ " + std::to_string(wave));
    difficultyText->SetText(difficulty);
    // The colours repeat after the fifth, so index 5 is drawn like index 0, and the unsigned
    // remainder stays inside the array.
    difficultyText->SetBoxColor(DifficultyColors[std::size_t(difficultyIndex) % std::size(DifficultyColors)]);
}

} // namespace Duels

/*
 * Holds one hidden board for each side from SmallestBoard to LargestBoard, made once in Build.
 * Initialize then picks the board whose side is args.Dim, and showing it also has it dealt.
 */
#include "events/treasurehunt/view/TreasureHuntPopUpView.h"

#include "events/treasurehunt/TreasureHuntConfiguration.h"
#include "events/treasurehunt/view/TreasureHuntBoardView.h"
#include "ui/kit/Kit.h"

namespace TreasureHunt {

void TreasureHuntPopUpView::Build()
{
    auto boards = kit::Stack().Bind(boardsContainer);
    for (int dim = TreasureHuntConfiguration::SmallestBoard; dim <= TreasureHuntConfiguration::LargestBoard; ++dim)
        Boards.emplace_back(boards->Add(Make<TreasureHuntBoardView>(dim).Hidden()));
    Add(kit::Dialog("Treasure Hunt", kit::CloseButton().Bind(closeButton),
        kit::Note("Spend keys to open the chests. Open them all to finish the stage!").FillWidth(), boards)
            .Spacing(24));
}

void TreasureHuntPopUpView::Initialize(const TreasureHuntPopUpArgs& args)
{
    // A board left over from an earlier call would otherwise stay visible beside the new one.
    for (const Ref<TreasureHuntBoardView>& board : Boards)
        board->SetActive(false);
    for (const Ref<TreasureHuntBoardView>& board : Boards)
        if (board->Dim == args.Dim) {
            board->Show();
            return;
        }
    // Reached when the side is outside the range that Build covered; by now every board is hidden.
    throw std::out_of_range(fmt::format("There is no board of {} x {}", args.Dim, args.Dim));
}

} // namespace TreasureHunt

/*
 * Lays out a square board of treasure slots under a header with the stage and the keys, and puts a
 * completion panel in place of the slots when a stage is over. Build makes the slots and the panel
 * once. Show goes back to the slots and hands the board to TreasureHuntService to be dealt.
 */
#include "events/treasurehunt/view/TreasureHuntBoardView.h"

#include "events/treasurehunt/TreasureHuntService.h"
#include "events/treasurehunt/view/TreasureHuntItemView.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"

namespace TreasureHunt {
namespace {

constexpr float Gap = 16;

} // namespace

void TreasureHuntBoardView::Build()
{
    // Dim slots have Dim - 1 gaps between them: for a side of 3 that is (860 - 16 * 2) / 3 = 276.
    const float slot = (BoardWidth - Gap * float(Dim - 1)) / float(Dim);
    auto grid = kit::Grid(Dim).Spacing(Gap).Bind(slotsGrid);
    for (int i = 0; i < SlotsCount(); ++i)
        treasureHuntItems.emplace_back(grid->Add(Make<TreasureHuntItemView>(slot)));

    auto done = kit::Panel(kit::Icon(GameSprite::TreasureHuntOpenChest, 200), kit::InkHeading("Stage completed!"),
        kit::Body("Every chest is open. The next stage opens when the timer on the badge runs out.").FillWidth(),
        kit::Icon("ui/clock", 96))
                    .Spacing(16)
                    .Padding(40)
                    .At(Anchor::Center)
                    .Width(BoardWidth - 80)
                    .Hidden()
                    .Bind(stageCompletedContainer);

    Add(kit::Column(
        kit::Row(kit::InkHeading().Bind(stageText), kit::Spacer(), kit::Counter(kit::InkAmount(44).Bind(keys)))
            .FillWidth(),
        kit::Stack(grid, done).Size(BoardWidth))
            .Spacing(24)
            .Width(BoardWidth));
}

void TreasureHuntBoardView::Show()
{
    SetActive(true);
    // The reset comes before the deal, so that a completion panel shown during the deal is not
    // hidden again.
    stageCompletedContainer->SetActive(false);
    slotsGrid->SetActive(true);
    ServiceLocator::Get<TreasureHuntService>().InitializeTreasureHunt(*this);
}

TreasureHuntItemView& TreasureHuntBoardView::Slot(int index) const
{
    // A negative index turns into a huge one in the cast, so at() throws for it as it does for one
    // past the end.
    return *treasureHuntItems.at(std::size_t(index));
}

void TreasureHuntBoardView::Initialize(int stageNumber, int keyCount)
{
    stageText->SetText(fmt::format("Stage {}", stageNumber));
    ShowKeys(keyCount);
}

void TreasureHuntBoardView::ShowKeys(int keyCount)
{
    keys->SetCurrency(Items::ItemType::TreasureKey, keyCount, 0);
}

void TreasureHuntBoardView::ShowStageCompleted()
{
    // The panel takes the board's place.
    slotsGrid->SetActive(false);
    stageCompletedContainer->SetActive(true);
}

} // namespace TreasureHunt

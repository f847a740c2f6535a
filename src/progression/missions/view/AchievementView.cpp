/*
 * Builds the missions screen and manages its list of rows. Rows are created empty by AddRow and
 * filled in by the caller, and the service reads them back to learn which missions are shown. The
 * container's children are the only record of the rows, so no separate list has to be kept in
 * step.
 */
#include "progression/missions/view/AchievementView.h"

#include "progression/missions/view/AchievementMissionWidget.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/kit/Kit.h"
#include "ui/progressbars/view/KGProgressBar.h"

namespace Achievements {

void AchievementView::Build()
{
    auto timer = kit::Counter(kit::Icon("ui/clock", 56), kit::LightNumber().FontSize(40).Bind(timerText));
    auto header = kit::Header("scenery/header-missions", 300)
                      .With(kit::Title("Missions"), timer, kit::Label("New missions when the time is up").FontSize(32));
    auto bar = kit::Well(Make<KGProgressBar>().Bind(progressBar)).Padding(24, 12);
    auto list = kit::Column().Spacing(16).FillWidth().Padding({kit::ScreenMargin, 8, kit::ScreenMargin, 32});
    auto footer = kit::Footer().With(kit::BackButton().WithComponent<ButtonWrapper>(ButtonID::EnterHomeScreen),
        kit::Spacer(), kit::PrimaryButton("Claim All").Width(360).Bind(claimAllButton));

    Add(kit::Page().With(header,
        kit::Stack(std::move(bar)).FillWidth().Padding({kit::ScreenMargin, 16, kit::ScreenMargin, 8}),
        kit::ScrollList(std::move(list).Bind(missionsContainer)).Bind(scrollView), footer));
}

void AchievementView::ClearRows()
{
    missionsContainer->DestroyChildren();
}

// The new row shows no mission until the caller runs Initialize on it.
AchievementMissionWidget& AchievementView::AddRow()
{
    return missionsContainer->Add(Make<AchievementMissionWidget>());
}

std::vector<AchievementMissionWidget*> AchievementView::Rows() const
{
    std::vector<AchievementMissionWidget*> rows;
    // The cast holds because AddRow alone puts children into this private container; any other
    // kind of node added there would break it.
    for (Node* child : missionsContainer->Children())
        rows.push_back(static_cast<AchievementMissionWidget*>(child));
    return rows;
}

std::vector<std::string> AchievementView::ShownMissionIds() const
{
    std::vector<std::string> ids;
    for (const AchievementMissionWidget* row : Rows())
        ids.push_back(row->MissionId());
    return ids;
}

void AchievementView::ScrollToTop()
{
    scrollView->SetOffset(0);
}

} // namespace Achievements

/*
 * Builds four chest panels of different capacity, the tooltip and the notes' container, and picks
 * a panel by reward count.
 */
#include "ui/notifications/view/NotificationsView.h"

#include "items/chests/view/ChestInfoPopUp.h"
#include "ui/rewards/KGDynamicTooltip.h"

namespace KGInfrastructure {

void NotificationsView::Build()
{
    const auto panel = [](int rewards) { return Make<Chests::ChestInfoPopUp>(rewards).Fill().Hidden(); };
    Add(panel(8).Bind(chestInfoPop1To8));
    Add(panel(12).Bind(chestInfoPop9To12));
    Add(panel(16).Bind(chestInfoPop13To16));
    Add(panel(20).Bind(chestInfoPop17To20));
    Add(Make<KGDynamicTooltip>().Fill().Hidden().Bind(dynamicTooltip));
    // Added last, so that notes appear over an open panel.
    Add(Make().Fill().Bind(notificationContainer));
}

// The smallest panel that fits is chosen: 8 rewards take the first, 9 the second. Above 16 the
// largest is used, whatever the count.
Chests::ChestInfoPopUp& NotificationsView::ChestPanelFor(std::size_t rewards) const
{
    if (rewards <= 8)
        return *chestInfoPop1To8;
    if (rewards <= 12)
        return *chestInfoPop9To12;
    return rewards <= 16 ? *chestInfoPop13To16 : *chestInfoPop17To20;
}

} // namespace KGInfrastructure

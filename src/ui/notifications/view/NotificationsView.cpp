#include "ui/notifications/view/NotificationsView.h"

#include "items/chests/view/ChestInfoPopUp.h"
#include "ui/rewards/KGDynamicTooltip.h"

namespace KGInfrastructure {

void NotificationsView::Build()
{
    Add(Make().Fill().Bind(notificationContainer));
}

Chests::ChestInfoPopUp& NotificationsView::ChestPanelFor(std::size_t rewards) const
{
    if (rewards <= 8)
        return *chestInfoPop1To8;
    if (rewards <= 12)
        return *chestInfoPop9To12;
    return rewards <= 16 ? *chestInfoPop13To16 : *chestInfoPop17To20;
}

} // namespace KGInfrastructure

/*
 * Builds the lookup of categories by name from the configured list, and reports a name that comes
 * up again.
 */
#include "progression/workshop/WorkshopConfiguration.h"

#include "framework/signals/FrameworkSignals.h"

namespace Workshop {

void WorkshopConfiguration::Parse()
{
    // Without this, a second call would report every category as listed twice.
    workshopCategoriesMap.clear();
    for (const WorkshopCategoryData& category : workshopCategories) {
        if (!workshopCategoriesMap.TryAdd(category.Name, category))
            SignalBus::Get<ErrorSignal>().Invoke({"WorkshopConfiguration", "Parse",
                fmt::format("The category \"{}\" is listed twice", category.Name), {}});
    }
}

} // namespace Workshop

#pragma once

#include "framework/configuration/Configuration.h"
#include "player/analytics/AnalyticEvent.h"

namespace KGInfrastructure {

struct AnalyticsConfiguration : Configuration {
    bool serviceToggleIsOn = false;
    bool enableAllEvents = false;
    std::vector<AnalyticEvent> enableEvents; // Those that are sent when not all are.
    std::vector<AnalyticEvent> blackListEvents; // Never sent.

    // The class names of the partitions that add their values to every event.
    std::vector<std::string> ActiveNamespaces;

    RECORD(AnalyticsConfiguration, REMOTE_FIELD_AS(serviceToggleIsOn, "ServiceToggle"),
        REMOTE_FIELD_AS(enableAllEvents, "EnableAllEvents"), REMOTE_FIELD_AS(enableEvents, "EnableAnalyticsEvents"),
        REMOTE_FIELD_AS(blackListEvents, "BlackListEvents"), REMOTE_FIELD(ActiveNamespaces));
};

} // namespace KGInfrastructure

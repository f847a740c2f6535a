/*
 * Checks the missions and events when the settings are parsed, collects the signals that missions
 * count, and looks up missions, rewards and events for callers.
 */
#include "progression/missions/AchievementConfiguration.h"

#include <algorithm>
#include <stdexcept>

namespace Achievements {

const Items::ItemState& AchievementMissionData::RewardFor(int targetIndex) const
{
    // With three rewards, index 5 gives the last and -1 the first. Parse refuses an empty list,
    // for which at would throw.
    return rewards.at(std::min(std::size_t(std::max(targetIndex, 0)), rewards.size() - 1));
}

void AchievementConfiguration::Parse()
{
    // Emptied first, so parsing again doesn't keep signals that no mission counts any more.
    ActiveTriggers.clear();
    for (const AchievementMissionData& mission : Missions) {
        if (mission.targets.empty() || mission.rewards.empty())
            throw std::invalid_argument(fmt::format("The mission \"{}\" needs a target and a reward", mission.id));
        ActiveTriggers.insert(mission.signal);
    }
    FallBackAchievementEventData.ProgressBar.AttachId(std::string(ProgressBarId));
    for (AchievementEventData& event : AchievementEventsData)
        event.ProgressBar.AttachId(std::string(ProgressBarId));
    if (FallBackAchievementEventData.Duration < 1 ||
        std::ranges::any_of(AchievementEventsData, [](const auto& event) { return event.Duration < 1; }))
        throw std::invalid_argument("Every event of missions must last a day or more");
}

const AchievementMissionData* AchievementConfiguration::FindMission(std::string_view id) const
{
    const auto mission = std::ranges::find(Missions, id, &AchievementMissionData::id);
    return mission == Missions.end() ? nullptr : &*mission;
}

const AchievementEventData& AchievementConfiguration::EventData(int eventId) const
{
    // A negative id also gets the fall-back. It is ruled out before the cast, which would turn it
    // into a huge index.
    return eventId >= 0 && std::size_t(eventId) < AchievementEventsData.size()
        ? AchievementEventsData[std::size_t(eventId)]
        : FallBackAchievementEventData;
}

} // namespace Achievements

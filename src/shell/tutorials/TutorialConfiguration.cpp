/*
 * Turns the JSON text of the tutorials into a map by id.
 */
#include "shell/tutorials/TutorialConfiguration.h"

#include "framework/json/KGJsonConvert.h"

namespace Tutorials {

void TutorialConfiguration::Parse()
{
    tutorialsData.clear();
    const auto data = KGJsonConvert::DeserializeObject<TutorialsConfigData>(tutorialsInfoJson.ToString());
    for (const TutorialData& tutorial : data.tutorials) {
        // An entry without steps also removes an earlier one of its id, so the later entry counts
        // even when it is empty.
        if (tutorial.steps.empty())
            tutorialsData.Erase(tutorial.id);
        else
            tutorialsData.Set(tutorial.id, tutorial);
    }
}

} // namespace Tutorials

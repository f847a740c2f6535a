#pragma once

#include "base/OrderedMap.h"
#include "framework/configuration/Configuration.h"
#include "shell/tutorials/TutorialId.h"

namespace Tutorials {

// One bubble of a tutorial.
struct TutorialStepData {
    // Off, the step waits for its lifted target instead: the feature behind it finishes the tutorial.
    bool tapToContinueActive = true;
    // Where the bubble sits, from the top of the canvas. 0 leaves it at its resting place.
    float speechHeight = 0;
    std::vector<std::string> description;

    RECORD(TutorialStepData, FIELD(tapToContinueActive), FIELD(speechHeight), FIELD(description));
};

struct TutorialData {
    TutorialId id{};
    // Seconds at the start of the first step in which a tap does not advance, so that a hurried player reads it.
    float inputBlockDelay = 0;
    std::vector<TutorialStepData> steps;

    RECORD(TutorialData, FIELD(id), FIELD(inputBlockDelay), FIELD(steps));
};

struct TutorialsConfigData {
    std::vector<TutorialData> tutorials;

    RECORD(TutorialsConfigData, FIELD(tutorials));
};

// The words of every tutorial. They are the designers' and are not overridden from the backend.
struct TutorialConfiguration : Configuration {
    Base::Json tutorialsInfoJson;
    OrderedMap<TutorialId, TutorialData> tutorialsData;

    // Of two entries with one id the later counts. An unreadable text leaves no tutorial; one without steps is none.
    void Parse() override;

    RECORD(TutorialConfiguration, FIELD_AS(tutorialsInfoJson, "TutorialsInfoJson"));
};

} // namespace Tutorials

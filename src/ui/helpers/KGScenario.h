#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace KGInfrastructure {

struct ScenarioEntry {
    Ref<Node> target;
    bool setActive = false;
};

// One look of a view, as the nodes that it shows and hides.
//
//     collectedScenario = {{{checkMark, true}, {glow, false}}};
struct KGScenario {
    // In order, skipping the targets that are missing.
    void Execute() const
    {
        for (const auto& [target, setActive] : scenarioEntries)
            if (target)
                target->SetActive(setActive);
    }

    std::vector<ScenarioEntry> scenarioEntries;
};

} // namespace KGInfrastructure

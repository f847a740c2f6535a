/*
 * Indexes the skill nodes by id and by layer, and rejects a block list that names an unknown id.
 */
#include "progression/skillstree/SkillsTreeConfiguration.h"

#include <stdexcept>

namespace SkillsTree {

void SkillsTreeConfiguration::Parse()
{
    SkillById.clear();
    SkillNodesByLayer.clear();
    for (const SkillNodeConfigData& node : skillsConfig) {
        SkillById.Set(node.Id, node);
        SkillNodesByLayer[node.Layer].push_back(node);
    }
    // A separate pass, so a node may wait for one that is listed after it.
    for (const SkillNodeConfigData& node : skillsConfig)
        for (const int blocker : node.BlockList)
            if (!SkillById.Contains(blocker))
                throw std::invalid_argument(fmt::format("Skill {} waits for {}, which is no skill", node.Id, blocker));
}

} // namespace SkillsTree

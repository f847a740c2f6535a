/*
 * Holds the unspent points and node levels, announces the points by signal and adds both to a JSON
 * object.
 */
#include "progression/skillstree/SkillsTreeNamespace.h"

#include "progression/skillstree/SkillsTreeSignals.h"

#include <algorithm>

namespace SkillsTree {

void SkillsTreeNamespace::SetSkillPoints(int value)
{
    Store<SkillPointsBroadcastSignal>(_skillPoints, value);
}

// A node never upgraded and one set back to 0 by a reset read alike.
int SkillsTreeNamespace::LevelOf(int id) const
{
    const auto skill = std::ranges::find(Skills, id, &SkillNodePlayerData::Id);
    return skill == Skills.end() ? 0 : skill->Level;
}

void SkillsTreeNamespace::Broadcast()
{
    Raise<SkillPointsBroadcastSignal>(_skillPoints);
}

void SkillsTreeNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("skill_points", _skillPoints);
    props.TryAdd("skills", WriteJson(Skills));
}

} // namespace SkillsTree

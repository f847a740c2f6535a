#include "progression/skillstree/SkillsTreeNamespace.h"

#include "progression/skillstree/SkillsTreeSignals.h"

namespace SkillsTree {

void SkillsTreeNamespace::SetSkillPoints(int value)
{
    Store<SkillPointsBroadcastSignal>(_skillPoints, value);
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

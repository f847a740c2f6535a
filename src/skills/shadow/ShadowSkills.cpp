#include "skills/DuelSkillManager.h"

namespace Duels {

void AddShadowSkills(Node&, SkillRegistry&) {}

} // namespace Duels

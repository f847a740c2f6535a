#include "skills/DuelSkillManager.h"

namespace Duels {

void AddLightningSkills(Node&, SkillRegistry&) {}

} // namespace Duels

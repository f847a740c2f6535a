/*
 * Joins the five skill families, so that one call puts every family's managers on the host and
 * into the registry.
 */
#include "skills/DuelSkillManager.h"

namespace Duels {

void AddDuelSkills(Node& host, SkillRegistry& registry)
{
    AddGuardianSkills(host, registry);
    AddFrostSkills(host, registry);
    AddFireSkills(host, registry);
    AddShadowSkills(host, registry);
    AddLightningSkills(host, registry);
}

} // namespace Duels

#include "duels/DuelsConfiguration.h"

#include "base/Json.h"
#include "skills/IDuelSkillManager.h"

#include <stdexcept>

namespace Duels {
namespace {

constexpr std::string_view ProgressEvent = "Duels";

} // namespace

void DuelsConfiguration::Parse()
{
    if (Stages.empty() || Difficulties.empty() || WavesPerStage < 1)
        throw std::invalid_argument("There must be at least one stage, one difficulty and one wave");
    if (SpeedOptions.empty())
        throw std::invalid_argument("The duels need at least one battle speed");
    for (const Decimal& speed : SpeedOptions)
        if (speed <= 0)
            throw std::invalid_argument("Battle speeds must be above 0");
    ValidateFormulas();

    // Copies, so that no two stages share a bar.
    const std::size_t stages = Stages.size() * Difficulties.size();
    while (ProgressBarConfig.size() < stages)
        ProgressBarConfig.push_back(FallBackProgressBar);
    for (KGProgressBarData& bar : ProgressBarConfig)
        bar.AttachId(std::string(ProgressEvent));

    OrderedMap<DuelSkill, IDuelSkillManager*> managers;
    for (const DuelSkill skill : ValuesOf<DuelSkill>()) {
        // The summoner's discount is the drop discount under another name.
        const DuelSkill served = skill == DuelSkill::SummonerDiscount ? DuelSkill::DropDiscount : skill;
        IDuelSkillManager* manager = skill == DuelSkill::None ? nullptr : registeredSkillManagers.GetOr(served);
        // Each manager takes its settings anew, and throws for a list that misses a rank.
        managers.Set(skill, manager ? manager->Configure(*this) : nullptr);
    }
    duelSkillManagers = std::move(managers);
}

Decimal DuelsConfiguration::SkillChargeDuration(DuelSkill skill, int stars) const
{
    const IDuelSkillManager* manager = GetSkillManager(skill);
    return manager ? manager->ChargeDuration(stars) : Decimal(-1);
}

} // namespace Duels

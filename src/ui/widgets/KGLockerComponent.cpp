/*
 * Stacks two padlocks and a description, then shows at most one of the padlocks. Initialize sets
 * the visibility of all three parts on each call, so the component can be given another condition
 * later.
 */
#include "ui/widgets/KGLockerComponent.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void KGLockerComponent::Build()
{
    Add(kit::Column(kit::Icon("ui/lock", _lockSize).Hidden().Bind(goldLocker),
        kit::Icon("ui/lock", _lockSize).Hidden().Bind(whiteLocker), kit::Label().Wrap().Hidden().Bind(descriptionText))
            .Spacing(0));
    whiteLocker->SetGrey(true);
}

void KGLockerComponent::Initialize(const std::optional<KGCondition>& condition)
{
    // No condition at all counts as unlocked, and then the stale text stays hidden.
    const bool locked = condition && !condition->NotSafeIsMet();
    const bool gold =
        locked && (condition->type == KGConditionType::VIP || condition->type == KGConditionType::Premium);
    goldLocker->SetActive(gold);
    whiteLocker->SetActive(locked && !gold);
    descriptionText->SetActive(locked);
    if (locked) {
        descriptionText->SetText(condition->GetDescription());
        descriptionText->SetColor(gold ? kit::Gold : White);
    }
}

} // namespace KGInfrastructure

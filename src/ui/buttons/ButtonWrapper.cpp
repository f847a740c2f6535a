/*
 * Looks the action up at each tap, not when enabled, so it can be mapped or replaced later.
 */
#include "ui/buttons/ButtonWrapper.h"

#include "engine/widgets/Button.h"
#include "ui/buttons/ButtonsService.h"

namespace KGInfrastructure {

void ButtonWrapper::OnEnable()
{
    if (auto* button = dynamic_cast<Button*>(&GetNode()))
        button->SetOnClick([id = id] { ServiceLocator::Get<ButtonsService>().GetButtonAction(id)(); });
}

} // namespace KGInfrastructure

/*
 * Hands out a copy of the mapped action, and names the button in the error when none is mapped.
 */
#include "ui/buttons/ButtonsService.h"

#include <stdexcept>

namespace KGInfrastructure {

ButtonsService::Action ButtonsService::GetButtonAction(ButtonID buttonID) const
{
    if (!_buttonsMap.Contains(buttonID))
        throw std::out_of_range("No action is mapped to the button " + NameOf(buttonID));
    return _buttonsMap.At(buttonID);
}

} // namespace KGInfrastructure

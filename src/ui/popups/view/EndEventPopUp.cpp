/*
 * Lays out a fixed dialog whose OK is bound to closeButton, which leaves the closing to the base
 * class.
 */
#include "ui/popups/view/EndEventPopUp.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void EndEventPopUp::Build()
{
    Add(kit::Dialog("Event Over", kit::Stack(kit::Rays(460), kit::Icon("ui/trophy", 280)),
        kit::Body("This event has ended. Well fought! A new one is on its way."),
        kit::PrimaryButton("OK").Bind(closeButton)));
}

} // namespace KGInfrastructure

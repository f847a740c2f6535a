/*
 * Lays out the maintenance notice and connects its single button to the action that the opener
 * passes in.
 */
#include "player/gates/view/UnderMaintenancePopUp.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void UnderMaintenancePopUp::Build()
{
    Add(kit::Dialog("Maintenance", kit::Stack(kit::Rays(460), kit::Icon("ui/wrench", 280)),
        kit::Body("We are patching up this world and will be back soon. Our community has the latest news."),
        kit::SecondaryButton("Open Discord").Bind(confirmButton)));
}

void UnderMaintenancePopUp::Initialize(const UnderMaintenancePopUpArgs& args)
{
    // Needs the button that Build binds, so it cannot come before Build.
    confirmButton->SetOnClick(args.onConfirmAction);
}

} // namespace KGInfrastructure

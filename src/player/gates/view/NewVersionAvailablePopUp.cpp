/*
 * Lays out the update notice and connects its single button to the action that the opener passes
 * in.
 */
#include "player/gates/view/NewVersionAvailablePopUp.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void NewVersionAvailablePopUp::Build()
{
    Add(kit::Dialog("New Version", kit::Stack(kit::Rays(460), kit::Icon("ui/download", 280)),
        kit::Body("A fresh version of Egg Duels has hatched! Please update to keep playing."),
        kit::BuyButton("Update").Bind(upgradeButton)));
}

void NewVersionAvailablePopUp::Initialize(const NewVersionAvailablePopUpArgs& args)
{
    // The button is bound in Build, so Build must have run before this.
    upgradeButton->SetOnClick(args.upgradeAction);
}

} // namespace KGInfrastructure

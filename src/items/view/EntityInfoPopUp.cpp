/*
 * Shows the name, picture and description of one entity in a dialog; Initialize writes into the
 * widgets that Build has bound, so Build must have run before it.
 */
#include "items/view/EntityInfoPopUp.h"

#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace Items {

void EntityInfoPopUp::Build()
{
    Add(kit::Dialog(kit::Ribbon().Bind(nameText), kit::Stack(kit::Rays(420), kit::Icon(240).Bind(icon)).Margin(0, 24),
        kit::Body().Bind(descriptionText), kit::PrimaryButton("OK").Bind(okButton).OnClick([this] { Close(); })));
    // The back key then acts as a click on OK and closes the pop-up.
    okButton->SetAnswersBackKey(true);
}

void EntityInfoPopUp::Initialize(const EntityInfoPopUpArgs& args)
{
    nameText->SetText(args.EntityInfo.Name);
    descriptionText->SetText(args.EntityInfo.Description);
    icon->SetSprite(SpritesService::GetSprite(args.EntityInfo.SpriteId));
}

} // namespace Items

/*
 * Lays out the confirmation and, on "Delete", hands over to the authentication service, which does
 * the deleting and quits the game.
 */
#include "player/accounts/view/DeleteAccountPopUp.h"

#include "player/accounts/AuthenticationService.h"
#include "player/accounts/view/ProviderView.h"
#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void DeleteAccountPopUp::Build()
{
    Add(kit::Dialog("Delete Account", kit::Icon("ui/trash", 220),
        kit::Body("Your heroes on every world, with all their eggs and gems, will be gone for good. The game closes "
                  "afterwards."),
        kit::Hollow(Make<ProviderView>().FillWidth()),
        kit::Row(kit::SecondaryButton("Keep it").FillWidth().Bind(closeButton),
            kit::DangerButton("Delete").FillWidth().Bind(deleteButton))
            .FillWidth()));
}

void DeleteAccountPopUp::Initialize()
{
    deleteButton->SetOnClick([this] { Delete().Forget(); });
}

Task<> DeleteAccountPopUp::Delete()
{
    // Disabled before the first wait, because the request is repeated until confirmed and a second
    // click would start another deletion beside it.
    deleteButton->SetInteractable(false);
    // From here on it is too late to keep the account, and the button must not promise otherwise.
    closeButton->SetInteractable(false);
    // Resumes only after the backend has confirmed and the game has been told to quit.
    co_await ServiceLocator::Get<AuthenticationService>().DeleteCurrentUser();
    Close();
}

} // namespace KGInfrastructure

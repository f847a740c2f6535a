/*
 * Sends the typed name to the backend, then either refuses it or greets the player and closes.
 * Build binds the widgets that Initialize and Confirm use, so it must have run before them.
 */
#include "player/profile/view/EnterPlayerNamePopUp.h"

#include "framework/http/KGHttpService.h"
#include "player/accounts/UserService.h"
#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "player/saving/PlayerRequests.h"
#include "ui/kit/Kit.h"

namespace KGInfrastructure {
namespace {

constexpr Color Refusal{1, 0, 0, 1};
constexpr Color Greeting{0, 1, 0, 1};
constexpr double GreetingSeconds = 1;

} // namespace

void EnterPlayerNamePopUp::Build()
{
    Add(kit::Dialog("Your Name", kit::CloseButton().Bind(closeButton),
        kit::Body("What shall the other heroes call you?"), kit::Field("Enter a name").Bind(playerNameInputField),
        kit::Number().Height(60).Bind(warningText), kit::PrimaryButton("Confirm").Bind(confirmButton)));
}

void EnterPlayerNamePopUp::Initialize(EnterPlayerNamePopUpArgs)
{
    confirmButton->SetOnClick([this] { Confirm().Forget(); });
}

Task<> EnterPlayerNamePopUp::Confirm()
{
    // Copied before the wait, so the greeting shows the name that was sent even if the field is
    // edited meanwhile.
    const std::string name = playerNameInputField->GetText();
    const SavePlayerNameRequest request({.UserID = ServiceLocator::Get<UserService>().User().id,
        .Server = CurrentPartition<ProfileNamespace>().Server(),
        .NewName = name});
    warningText->SetText("");
    // Stays off while the request is in flight, so a second click can't post again. Only a refusal
    // turns it back on; success ends with the pop-up closing.
    confirmButton->SetInteractable(false);

    // An answer other than exactly "Success" leaves the pop-up open for another try.
    if (co_await ServiceLocator::Get<KGHttpService>().PostUntilSuccess(request) != "Success") {
        confirmButton->SetInteractable(true);
        ShowWarning("Name Is Already Exist!", Refusal);
        co_return;
    }
    ShowWarning("Welcome " + name + "!", Greeting);
    co_await Delay(GreetingSeconds);
    Close();
}

void EnterPlayerNamePopUp::ShowWarning(std::string_view text, Color color)
{
    warningText->SetColor(color);
    warningText->SetText(text);
}

} // namespace KGInfrastructure

/*
 * Lays out the name chooser, holds on to the opener's arguments and completes their task with
 * false when the pop-up is destroyed.
 */
#include "player/profile/view/SelectNamePopUp.h"

#include "ui/kit/Kit.h"

namespace KGInfrastructure {

void SelectNamePopUp::Build()
{
    Add(kit::Dialog("Choose a Name", kit::CloseButton().Bind(closeButton),
        kit::Row(kit::Field("Enter a name").Bind(nameInputField), kit::IconButton("ui/refresh").Bind(refreshNameButton))
            .FillWidth(),
        kit::Note("That name is already taken.").Tint(kit::Loss).Hidden().Bind(warningMessageText),
        kit::Note("That name cannot be used.").Tint(kit::Loss).Hidden().Bind(nameIsNotValidText),
        kit::PrimaryButton("OK").Bind(okayButton)));
}

void SelectNamePopUp::Initialize(std::optional<SelectNamePopUpArgs> args)
{
    _args = std::move(args);
    okayButton->SetOnClick([this] { SelectName(); });
}

void SelectNamePopUp::OnDestroy()
{
    // Without this, an opener awaiting the task would wait on after the pop-up is gone. Opened
    // without arguments, there is no task to complete.
    if (_args)
        _args->SelectNameTask.TrySetResult(false);
}

} // namespace KGInfrastructure

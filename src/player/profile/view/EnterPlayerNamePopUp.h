#pragma once

#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {

struct EnterPlayerNamePopUpArgs {};

// Sends a first name to the backend and greets the player. Nothing opens it yet: the backend names new players.
class EnterPlayerNamePopUp : public IPopUp {
public:
    void Initialize(EnterPlayerNamePopUpArgs = {});

protected:
    void Build() override;

private:
    Task<> Confirm();
    void ShowWarning(std::string_view text, Color color);

    BOUND(InputField, playerNameInputField);
    BOUND(Button, confirmButton);
    BOUND(Text, warningText);
};

} // namespace KGInfrastructure

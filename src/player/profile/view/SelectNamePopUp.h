#pragma once

#include "ui/popups/IPopUp.h"

#include <optional>

namespace KGInfrastructure {

struct SelectNamePopUpArgs {
    int Server = 0;
    CompletionSource<bool> SelectNameTask; // Gives false when the pop-up goes away without a choice.
};

// A name chooser that reports to whoever opened it. No feature opens it, since the backend names new players, and
// its buttons choose nothing.
class SelectNamePopUp : public IPopUp {
public:
    void Initialize(std::optional<SelectNamePopUpArgs> args = {});

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void SelectName() {}

    std::optional<SelectNamePopUpArgs> _args;
    BOUND(InputField, nameInputField);
    BOUND(Text, warningMessageText);
    BOUND(Text, nameIsNotValidText);
    BOUND(Button, refreshNameButton);
    BOUND(Button, okayButton);
};

} // namespace KGInfrastructure

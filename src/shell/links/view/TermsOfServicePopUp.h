#pragma once

#include "ui/popups/IPopUp.h"

namespace Social {

// The gate that a device passes once, by switching on every consent. It has no way to close but the confirmation.
class TermsOfServicePopUp : public IPopUp {
public:
    void Initialize();

protected:
    void Build() override;

private:
    void UpdateConfirmButton();
    void AcceptAll();
    void Confirm();

    std::vector<Ref<Toggle>> _toggles;
    BOUND(Button, confirmButton);
    BOUND(Button, acceptAllButton);
};

} // namespace Social

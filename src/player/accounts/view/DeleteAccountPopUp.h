#pragma once

#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {

// The one confirmation before an account is deleted. Closing it afterwards does not stop the deletion.
class DeleteAccountPopUp : public IPopUp {
public:
    void Initialize();

protected:
    void Build() override;

private:
    Task<> Delete();

    BOUND(Button, deleteButton);
};

} // namespace KGInfrastructure

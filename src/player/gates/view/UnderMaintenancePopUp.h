#pragma once

#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {

struct UnderMaintenancePopUpArgs {
    std::function<void()> onConfirmAction;
};

// The notice that the world is being worked on. It has no way to be closed.
class UnderMaintenancePopUp : public IPopUp {
public:
    void Initialize(const UnderMaintenancePopUpArgs& args);

protected:
    void Build() override;

private:
    BOUND(Button, confirmButton);
};

} // namespace KGInfrastructure

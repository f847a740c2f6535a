#pragma once

#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {

struct NewVersionAvailablePopUpArgs {
    std::function<void()> upgradeAction;
};

// The notice that this version can no longer be played. It has no way to be closed.
class NewVersionAvailablePopUp : public IPopUp {
public:
    void Initialize(const NewVersionAvailablePopUpArgs& args);

protected:
    void Build() override;

private:
    BOUND(Button, upgradeButton);
};

} // namespace KGInfrastructure

#pragma once

#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {

// The notice that an event is over.
class EndEventPopUp : public IPopUp {
protected:
    void Build() override;
};

} // namespace KGInfrastructure

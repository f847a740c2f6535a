#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Prelude.h"
#include "ui/buttons/ButtonID.h"

namespace KGInfrastructure {

// Makes its button run the action that ButtonsService has for an id. On any other node it does nothing.
//
//     kit::BackButton().WithComponent<ButtonWrapper>(ButtonID::EnterHomeScreen)
class ButtonWrapper : public Component {
public:
    explicit ButtonWrapper(ButtonID id) : id(id) {}

    const ButtonID id;

private:
    void OnEnable() override;
};

} // namespace KGInfrastructure

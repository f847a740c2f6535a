#pragma once

#include "ui/View.h"

namespace kit {

// Stands in for the on-screen keyboard on a device that has none: shows the keyboard port's request and answers it.
class KeyboardDialog : public Node {
protected:
    void Update() override;

private:
    void Show();

    BOUND(InputField, keyboardField);
    BOUND(Button, keyboardCancelButton);
    BOUND(Button, keyboardDoneButton);
};

} // namespace kit

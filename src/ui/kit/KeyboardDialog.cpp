/*
 * Polls the keyboard port every frame and shows a dialog while a request is pending. The buttons
 * only answer the port; Update takes the dialog down once the request is gone.
 */
#include "ui/kit/KeyboardDialog.h"

#include "engine/Runtime.h"
#include "platform/Keyboard.h"
#include "ui/kit/Kit.h"

namespace kit {

void KeyboardDialog::Update()
{
    // keyboardField tells whether the dialog is up. It has to read as empty after DestroyChildren,
    // or the next request would not be shown.
    if (!Ports().keyboard.PendingRequest())
        DestroyChildren();
    else if (!keyboardField)
        Show();
}

void KeyboardDialog::Show()
{
    Platform::Keyboard& keyboard = Ports().keyboard;
    const Platform::KeyboardRequest request = *keyboard.PendingRequest();
    // Shared by the Done button and the field's own submit.
    const auto submit = [this, &keyboard] { keyboard.Submit(keyboardField->GetText()); };

    Add(Dialog("Edit", Field(request.placeholder).Bind(keyboardField),
        Row(SecondaryButton("Cancel").Bind(keyboardCancelButton).OnClick([&keyboard] { keyboard.Cancel(); }),
            PrimaryButton("Done").Bind(keyboardDoneButton).OnClick(submit))));

    keyboardCancelButton->SetAnswersBackKey(true);
    keyboardField->SetDigitsOnly(request.type == Platform::KeyboardType::NumberPad);
    keyboardField->SetText(request.text);
    keyboardField->SetOnSubmit([submit](const std::string&) { submit(); });
    keyboardField->Focus();
}

} // namespace kit

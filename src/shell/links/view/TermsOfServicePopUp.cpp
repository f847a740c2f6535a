/*
 * Shows the two consents and lets the player confirm once both switches are on. Build() creates
 * the controls and Initialize() wires them, so Build() has to come first. Every change of a switch
 * leads to UpdateConfirmButton(), which works out the button's state afresh from all switches.
 * Confirm() stores the preference that SocialService looks for at start-up, then closes the
 * pop-up.
 */
#include "shell/links/view/TermsOfServicePopUp.h"

#include "engine/Runtime.h"
#include "platform/Device.h"
#include "shell/links/SocialService.h"
#include "ui/kit/Kit.h"

namespace Social {
namespace {

// One consent: what is agreed to, the way to read it first, and its switch.
Element<Node> Consent(std::string text, const std::string& name, Ref<Toggle>& toggle, std::function<void()> read)
{
    return kit::Row(kit::Body(std::move(text)).FillWidth().Align(Anchor::Left),
        kit::MenuButton("Read").FontSize(40).Width(180).Named(name + "Link").OnClick(std::move(read)),
        kit::Switch().Named(name).Into(toggle))
        .FillWidth();
}

} // namespace

void TermsOfServicePopUp::Build()
{
    // Looks the service up when a link is tapped, not while the dialog is built.
    const auto social = [] { return &ServiceLocator::Get<SocialService>(); };
    // Sized before the rows are made, because Consent() gets references to the elements. Growing
    // the vector afterwards could move them and leave those references dangling.
    _toggles.resize(2);
    Add(kit::Dialog("Welcome!", kit::Icon("ui/shield", 200),
        kit::Body("Before your eggs hatch, please read and accept our terms.").Align(Anchor::Center),
        kit::Hollow(Consent("I accept the Terms of Service", "termsToggle", _toggles[0],
                        [social] { social()->OpenTermsOfService(); }),
            Consent("I accept the Privacy Policy", "privacyToggle", _toggles[1],
                [social] { social()->OpenPrivacyPolicy(); }))
            .Padding(32, 16)
            .Spacing(24),
        kit::Row(kit::SecondaryButton("Accept all").Bind(acceptAllButton).FillWidth(),
            kit::PrimaryButton("Confirm").Bind(confirmButton).FillWidth())
            .FillWidth()));
}

void TermsOfServicePopUp::Initialize()
{
    confirmButton->SetOnClick([this] { Confirm(); });
    acceptAllButton->SetOnClick([this] { AcceptAll(); });
    for (const Ref<Toggle>& toggle : _toggles) {
        toggle->SetOn(false);
        toggle->SetOnValueChanged([this](bool) { UpdateConfirmButton(); });
    }
    // The switches were set to off before their listeners were attached, so the button's first
    // state has to be worked out here.
    UpdateConfirmButton();
}

void TermsOfServicePopUp::UpdateConfirmButton()
{
    // One switch of two leaves the button disabled. An empty list would enable it, as all_of is
    // true for no elements.
    confirmButton->SetInteractable(
        std::ranges::all_of(_toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); }));
}

void TermsOfServicePopUp::AcceptAll()
{
    for (const Ref<Toggle>& toggle : _toggles) {
        toggle->SetOn(true);
        // Called here as well, so the button is right whether or not SetOn() raises the change
        // listener. Accepting all does not confirm: the player still taps Confirm.
        UpdateConfirmButton();
    }
}

void TermsOfServicePopUp::Confirm()
{
    Ports().preferences.SetInt(SocialService::AcceptedTermsKey, 0);
    // The consent is saved before the gate closes, so a game that ends right after does not ask
    // again.
    Ports().preferences.Save();
    CloseSync();
}

} // namespace Social

/*
 * Lays out the settings dialog and connects its two volume sliders to the stored settings and the
 * sounds service. Build creates and binds the controls. Initialize then attaches the slider
 * handlers and loads the stored values, so it needs Build to have run. The switches and links do
 * nothing here themselves: they carry ids in wrapper components, and their presses are not handled
 * by this class.
 */
#include "ui/settings/view/SettingsPopUp.h"

#include "player/PlayerSignals.h"
#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/kit/Kit.h"
#include "ui/settings/SettingsService.h"
#include "ui/sounds/SoundsService.h"
#include "ui/toggles/ToggleWrapper.h"

namespace KGInfrastructure {
namespace {

// Puts the id on a button twice, as its node name and in a ButtonWrapper. The element's type is
// kept, so the result can still be used as the kind of button it was.
template <class T>
Element<T> Mapped(Element<T> button, ButtonID id)
{
    return button.Named(NameOf(id)).template WithComponent<ButtonWrapper>(id);
}

// By default the label takes the free width of the row, so a control added afterwards ends up at
// the far side.
Element<Node> Line(std::string_view icon, std::string label, Extent labelWidth = Extent::Fill())
{
    return kit::Row(kit::Icon(icon, 80),
        kit::InkHeading(std::move(label)).FontSize(44).Width(labelWidth).Align(Anchor::Left))
        .FillWidth()
        .Height(kit::TouchSize);
}

// The fixed label width of 150 leaves the rest of the row to the slider, and makes the sliders of
// both volume lines start at the same place.
Element<Node> VolumeLine(std::string_view icon, std::string label, Element<Slider> slider)
{
    return Line(icon, std::move(label), 150).With(slider);
}

// The two ids must belong to the same setting: the ToggleId is the one that SettingsService
// announces changes under, and the ButtonID names the press.
Element<KGButton> Switch(ToggleId toggle, ButtonID id)
{
    return Mapped(kit::Tappable(Make<ToggleWrapper>(toggle)), id);
}

Element<kit::FaceButton> Link(Element<kit::FaceButton> button, ButtonID id)
{
    return Mapped<kit::FaceButton>(button.FillWidth().FontSize(42), id);
}

} // namespace

void SettingsPopUp::Build()
{
    auto switches = kit::Hollow(VolumeLine("ui/music", "Music", kit::KnobSlider().Bind(musicVolumeSlider))
                                    .With(Switch(ToggleId::Music, ButtonID::TurnMusic)),
        VolumeLine("ui/speaker", "Sounds", kit::KnobSlider().Bind(sfxVolumeSlider))
            .With(Switch(ToggleId::SFX, ButtonID::TurnSFX)),
        Line("ui/vibrate", "Vibration").With(Switch(ToggleId::ScreenShake, ButtonID::TurnScreenShake)),
        Line("ui/bell", "Notifications").With(Switch(ToggleId::Notification, ButtonID::TurnNotification)),
        Line("ui/chat", "Language").With(kit::InkNumber().Bind(languageText)));

    auto identity = kit::Hollow(kit::Column(kit::InkHeading("Player ID").FontSize(40), kit::Note().Bind(userIdText))
                                    .Spacing(0)
                                    .Align(Anchor::Left)
                                    .FillWidth(),
        Mapped(kit::IconButton("ui/copy", kit::Palettes::Secondary), ButtonID::CopyIDToClipboard));

    // Two columns, so the four links form two rows: the legal pages above, support and account
    // deletion below.
    auto links = kit::Grid(2).With(Link(kit::MenuButton("Terms of service"), ButtonID::OpenTermsOfService),
        Link(kit::MenuButton("Privacy policy"), ButtonID::OpenPrivacyPolicy),
        Link(kit::SecondaryButton("Support"), ButtonID::OpenHelpTicket),
        Link(kit::DangerButton("Delete account"), ButtonID::DeleteAccount));

    Add(kit::Dialog("Settings", switches.Spacing(0).Padding(32, 8), identity.AsRow(24).Padding(32, 16), links,
        kit::CloseButton().Bind(closeButton))
            .Spacing(24));
}

void SettingsPopUp::Initialize(const SettingsPopUpArgs&)
{
    // The player's id is read once, in LoadView, so an open pop-up would not follow a later
    // change. It closes when an account is linked.
    SignalBus::Get<PlayerLinkedAccountSignal>().Subscribe(this, &SettingsPopUp::Close);
    languageText->SetText("English");
    musicVolumeSlider->SetOnValueChanged([this](float value) { OnMusicVolumeChanged(value); });
    sfxVolumeSlider->SetOnValueChanged([this](float value) { OnSFXVolumeChanged(value); });
    LoadView();
}

void SettingsPopUp::LoadView()
{
    // The sliders show the stored volumes even when the sound is switched off. With 0.5 stored and
    // the music off, the slider stands at 0.5 while the sounds service plays at 0.
    const auto& settings = ServiceLocator::Get<SettingsService>();
    musicVolumeSlider->SetValue(settings.GetGameSettingsValue(SettingType::MusicValue));
    sfxVolumeSlider->SetValue(settings.GetGameSettingsValue(SettingType::SFXValue));
    userIdText->SetText(CurrentPartition<ProfileNamespace>().UserId());
}

// Runs for each change that the slider reports, and each one is saved. Saving raises
// GameSettingsChangedSignal, on which the sounds service reads both volumes back; the direct call
// then sets the same value, or 0 while the music is off.
void SettingsPopUp::OnMusicVolumeChanged(float value)
{
    ServiceLocator::Get<SettingsService>().UpdateGameSettingsValue(SettingType::MusicValue, value);
    ServiceLocator::Get<SoundsService>().SetMusicVolume(value);
}

// Takes the same path as the music volume, but is heard only from the next effect on, since an
// effect gets its volume when it starts.
void SettingsPopUp::OnSFXVolumeChanged(float value)
{
    ServiceLocator::Get<SettingsService>().UpdateGameSettingsValue(SettingType::SFXValue, value);
    ServiceLocator::Get<SoundsService>().SetSFXVolume(value);
}

} // namespace KGInfrastructure

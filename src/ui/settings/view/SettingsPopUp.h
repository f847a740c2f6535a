#pragma once

#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {

struct SettingsPopUpArgs {};

// The device's switches and volumes, the player's id, and the way to help, the legal pages and account deletion.
class SettingsPopUp : public IPopUp {
public:
    void Initialize(const SettingsPopUpArgs& args);

protected:
    void Build() override;

private:
    void LoadView();
    void OnMusicVolumeChanged(float value);
    void OnSFXVolumeChanged(float value);

    BOUND(Slider, musicVolumeSlider);
    BOUND(Slider, sfxVolumeSlider);
    BOUND(Text, languageText);
    BOUND(Text, userIdText);
};

} // namespace KGInfrastructure

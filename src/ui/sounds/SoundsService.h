#pragma once

#include "framework/services/KGService.h"

namespace KGInfrastructure {

class SettingsService;
enum class AudioClipType;
enum class ScreenID;

struct SoundsConfiguration : Configuration {
    RECORD(SoundsConfiguration);
};

// Plays the music that belongs to the screen, and an effect for what the game's signals report. Effects overlap each
// other and the music.
class SoundsService : public KGService<SoundsConfiguration> {
public:
    // The settings service must have been initialized.
    void Initialize() override;
    void Deinitialize() override;

    // A kind of sound that is switched off stays silent whatever the value.
    void SetMusicVolume(float value);
    void SetSFXVolume(float value);

private:
    void OnApplicationPause(bool paused) override;
    void ApplyVolumes();
    void OnScreenChanged(ScreenID screen);
    void OnPerformOneShot(AudioClipType clipType);
    void PlayMusic(std::string_view clip);

    template <const std::string_view& Clip>
    void PlayEffect();

    Injected<SettingsService> _settingsService{this};
    std::string_view _musicClip;
    float _sfxVolume = 0;
};

} // namespace KGInfrastructure

#pragma once

#include "platform/Audio.h"

#include <memory>
#include <string>

namespace Platform {

class Console;

// Sound through the machine's default device, if it has one. A clip that cannot be played is reported once.
class MixerAudio final : public Audio {
public:
    MixerAudio(std::string assetsFolder, Console& console);
    ~MixerAudio() override;

    bool HasClip(std::string_view clip) const override;
    void PlayMusic(std::string_view clip) override;
    void StopMusic() override;
    void SetMusicPaused(bool paused) override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(std::string_view clip, float volume) override;

private:
    struct Clips;

    std::unique_ptr<Clips> _clips; // Null without a sound device.
    std::string _assetsFolder;
    bool _musicPaused = false;
};

} // namespace Platform

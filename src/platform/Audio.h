#pragma once

#include <string_view>

namespace Platform {

// Music and effects, by file name below the sound folder without the extension. Without a sound device every call
// does nothing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual bool HasClip(std::string_view clip) const = 0;

    // Loops the piece from its start, in place of the one that is playing.
    virtual void PlayMusic(std::string_view clip) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicPaused(bool paused) = 0;
    virtual void SetMusicVolume(float volume) = 0;

    virtual void PlayEffect(std::string_view clip, float volume) = 0;
};

} // namespace Platform

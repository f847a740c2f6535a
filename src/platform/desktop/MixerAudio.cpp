/*
 * Plays music and effects through SDL_mixer. Both take their clips by name from a shelf, which
 * loads each one at its first use and keeps it. Without a sound device there are no shelves, and
 * playing, stopping and setting the volume do nothing, while HasClip still answers from the files.
 */
#include "platform/desktop/MixerAudio.h"

#include "platform/Device.h"
#include "platform/common/SoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int MostEffectsAtOnce = 24;
constexpr int ForEver = -1;

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and 1.5 is capped to 128. Zero, negative
// numbers and NaN all fail the comparison and give silence.
int ToMixerVolume(float volume)
{
    return volume > 0 ? int(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME)) : 0;
}

// On a machine without a sound device, the system's sound libraries fill the terminal while they search for one.
bool OpenDeviceQuietly()
{
    // Keeps a second descriptor for the real error stream, as the first dup2 below replaces it and
    // the last one must put it back.
    const FileDescriptor terminal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    dup2(nowhere.Get(), STDERR_FILENO);
    const bool opened = Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0;
    dup2(terminal.Get(), STDERR_FILENO);
    return opened;
}

// Clips of one kind, each loaded when first played.
template <class Clip, Clip* (*Load)(const char*), void (*Free)(Clip*)>
class Shelf {
public:
    Shelf(const std::string& assetsFolder, Console& console) : _assetsFolder(assetsFolder), _console(console) {}

    // The shelf keeps ownership, so callers must not free the clip. Null means that it cannot be
    // played.
    Clip* Get(std::string_view name)
    {
        if (const auto found = _clips.find(name); found != _clips.end())
            return found->second.get();
        const std::optional<std::string> path = FindClip(_assetsFolder, name);
        Clip* clip = path ? Load(path->c_str()) : nullptr;
        if (!clip) {
            _console.Write(Console::Level::Warning,
                fmt::format("Cannot play the sound {}: {}", name, path ? Mix_GetError() : "there is no such clip"));
        }
        // A failure is stored too, as a null, so the next call finds it and neither searches nor
        // warns again.
        _clips.emplace(name, Owner(clip, Free));
        return clip;
    }

private:
    using Owner = std::unique_ptr<Clip, void (*)(Clip*)>;

    const std::string& _assetsFolder;
    Console& _console;
    // std::less<> lets a string_view be looked up without making a string of it.
    std::map<std::string, Owner, std::less<>> _clips;
};

} // namespace

struct MixerAudio::Clips {
    Shelf<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music; // Streamed from its file.
    Shelf<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
};

MixerAudio::MixerAudio(std::string assetsFolder, Console& console) : _assetsFolder(std::move(assetsFolder))
{
    if (!OpenDeviceQuietly()) {
        console.Write(Console::Level::Debug, fmt::format("Playing without sound: {}", Mix_GetError()));
        return;
    }
    // Only effects use these channels; the mixer plays music apart from them.
    Mix_AllocateChannels(MostEffectsAtOnce);
    _clips = std::make_unique<Clips>(Clips{{_assetsFolder, console}, {_assetsFolder, console}});
}

MixerAudio::~MixerAudio()
{
    if (!_clips)
        return;
    // The clips have to be freed while the mixer is still open.
    _clips.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

bool MixerAudio::HasClip(std::string_view clip) const
{
    return FindClip(_assetsFolder, clip).has_value();
}

void MixerAudio::PlayMusic(std::string_view clip)
{
    // Comes first so that the old music ends even when the new clip cannot be played.
    StopMusic();
    if (Mix_Music* music = _clips ? _clips->music.Get(clip) : nullptr) {
        Mix_PlayMusic(music, ForEver);
        // Newly started music is not paused, so a pause that was set earlier is applied again.
        SetMusicPaused(_musicPaused);
    }
}

void MixerAudio::StopMusic()
{
    if (_clips)
        Mix_HaltMusic();
}

void MixerAudio::SetMusicPaused(bool paused)
{
    _musicPaused = paused;
    if (_clips)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MixerAudio::SetMusicVolume(float volume)
{
    if (_clips)
        Mix_VolumeMusic(ToMixerVolume(volume));
}

void MixerAudio::PlayEffect(std::string_view clip, float volume)
{
    // A silent effect is dropped before it loads a clip or takes a channel from one that can be
    // heard.
    Mix_Chunk* effect = _clips && volume > 0 ? _clips->effects.Get(clip) : nullptr;
    if (!effect)
        return;
    // With every channel busy, the effect that has played longest gives way.
    constexpr int allChannels = -1;
    int channel = Mix_GroupAvailable(allChannels);
    // An effect may end between the two calls. If none is left playing, the oldest is -1, which
    // would mean every channel below, so 0 is used.
    if (channel < 0)
        channel = std::max(Mix_GroupOldest(allChannels), 0);
    // A channel keeps the volume of its last effect, so it is set anew before each start.
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, effect, 0);
}

} // namespace Platform

#pragma once

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/common/FileSystem.h"

#include <set>
#include <vector>

// Ports that do nothing but remember what was asked of them, in members that a test reads and may change.
namespace Platform {

class RecordingConsole final : public Console {
public:
    struct Line {
        Level level;
        std::string text;
    };

    void Write(Level level, std::string_view line) override;

    // Whether any line holds the text.
    bool Contains(std::string_view text) const;
    std::vector<std::string> LinesAt(Level level) const;

    std::vector<Line> lines;
    std::optional<Level> echoFrom; // Lines of this level and above also go to the standard error stream.
};

class RecordingAudio final : public Audio {
public:
    struct Effect {
        std::string clip;
        float volume = 0;

        bool operator==(const Effect&) const = default;
    };

    explicit RecordingAudio(std::string assetsFolder) : _assetsFolder(std::move(assetsFolder)) {}

    bool HasClip(std::string_view clip) const override;
    void PlayMusic(std::string_view clip) override;
    void StopMusic() override { music.clear(); }
    void SetMusicPaused(bool paused) override { musicPaused = paused; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PlayEffect(std::string_view clip, float volume) override { effects.push_back({std::string(clip), volume}); }

    std::string music; // The piece that is playing.
    std::vector<std::string> musicStarts;
    bool musicPaused = false;
    float musicVolume = 1;
    std::vector<Effect> effects;

private:
    std::string _assetsFolder;
};

class RecordingDevice final : public Device {
public:
    // Without a data folder it makes a temporary one when first asked.
    RecordingDevice(std::string deviceId, std::string dataFolder);

    std::string Identifier() const override { return identifier; }
    std::string ApplicationVersion() const override { return version; }
    bool IsIPhone() const override { return isIPhone; }
    std::string DataFolder() const override;

    std::string Clipboard() override { return clipboard; }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    void OpenUrl(std::string_view url) override;
    void Vibrate() override { ++vibrations; }

    bool HasPermission(std::string_view permission) const override { return permissions.contains(permission); }
    void RequestPermission(std::string_view permission) override { requestedPermissions.emplace_back(permission); }

    std::string identifier;
    std::string version;
    bool isIPhone = false;
    std::string clipboard;
    std::vector<std::string> openedLinks;
    std::vector<std::string> refusedLinks;
    int vibrations = 0;
    std::set<std::string, std::less<>> permissions; // A request is recorded and grants nothing.
    std::vector<std::string> requestedPermissions;

private:
    std::string _dataFolder;
    mutable std::optional<TemporaryFolder> _temporaryFolder;
};

} // namespace Platform

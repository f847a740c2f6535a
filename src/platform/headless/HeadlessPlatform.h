#pragma once

#include "platform/Ports.h"
#include "platform/common/AssetFiles.h"
#include "platform/common/Installation.h"
#include "platform/common/PreferenceStore.h"
#include "platform/common/StandIns.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/headless/InProcessHttp.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/VirtualClock.h"

namespace Platform {

struct HeadlessOptions {
    std::string assetsFolder = DefaultAssetsFolder();
    std::string dataFolder; // Empty for a temporary one, which goes when the platform does.
    std::string deviceId = "headless-device";
    std::int64_t startUnixMilliseconds = 1'749'038'400'000; // Wednesday 4 June 2025, 12:00 UTC.
    bool persistPreferences = false; // In the data folder, as on the desktop.
};

// A machine without a window, sound or network, for tests and scripts, which drive and inspect its members.
// Its fonts and pictures are the real ones, so every layout equals the window's. They are loaded once per process,
// which makes a platform cheap enough for each test to have its own.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});

    Ports GetPorts();

    Fonts& fonts;
    Images& images;
    VirtualClock clock;
    RecordingConsole console;
    RecordingAudio audio;
    RecordingDevice device;
    HeadlessDisplay display;
    AssetFiles files;
    InProcessHttp http{clock};
    PreferenceStore preferences;
    DialogKeyboard keyboard;
    RecordingNotifications notifications{clock};
    RecordingPushClient push;
    PresetSignIn signIn;
};

} // namespace Platform

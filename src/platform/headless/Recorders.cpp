/*
 * Keeps what the game asks of the console, audio and device in plain members. Clips are still
 * looked up among the assets, and the data folder really exists on disk.
 */
#include "platform/headless/Recorders.h"

#include "platform/common/Installation.h"
#include "platform/common/Links.h"
#include "platform/common/SoundFiles.h"
#include "platform/common/TerminalConsole.h"

#include <algorithm>
#include <filesystem>

namespace Platform {

void RecordingConsole::Write(Level level, std::string_view line)
{
    lines.push_back({level, std::string(line)});
    // Without echoFrom nothing is echoed, but the line has been recorded either way.
    if (echoFrom && level >= *echoFrom)
        TerminalConsole(true).Write(level, line);
}

bool RecordingConsole::Contains(std::string_view text) const
{
    return std::ranges::any_of(lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

std::vector<std::string> RecordingConsole::LinesAt(Level level) const
{
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        if (line.level == level)
            texts.push_back(line.text);
    }
    return texts;
}

bool RecordingAudio::HasClip(std::string_view clip) const
{
    return FindClip(_assetsFolder, clip).has_value();
}

void RecordingAudio::PlayMusic(std::string_view clip)
{
    // Starting the same clip twice adds two entries to musicStarts, and StopMusic clears only the
    // current one.
    music = clip;
    musicStarts.push_back(music);
}

RecordingDevice::RecordingDevice(std::string deviceId, std::string dataFolder)
    : identifier(std::move(deviceId)), version(GameVersion()), _dataFolder(std::move(dataFolder))
{
    if (!_dataFolder.empty())
        std::filesystem::create_directories(_dataFolder);
}

std::string RecordingDevice::DataFolder() const
{
    if (!_dataFolder.empty())
        return _dataFolder;
    // Made at the first call and kept, so later calls give the same path. A device that is never
    // asked makes no folder.
    if (!_temporaryFolder)
        _temporaryFolder.emplace();
    return _temporaryFolder->Path();
}

// Opens nothing: the check only decides which list the link joins.
void RecordingDevice::OpenUrl(std::string_view url)
{
    (IsSafeToOpen(url) ? openedLinks : refusedLinks).emplace_back(url);
}

} // namespace Platform

/*
 * Wires the ports into one object, with fonts and images shared by platforms that name the same
 * assets folder.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/common/ImageIndex.h"
#include "platform/render/FontSet.h"

namespace Platform {
namespace {

template <class Asset>
Asset& Shared(const HeadlessOptions& options)
{
    // Each asset type has its own map. A map's entries never move, so references given out stay
    // valid as folders are added.
    static std::map<std::string, Asset> byFolder;
    return byFolder.try_emplace(options.assetsFolder, options.assetsFolder).first->second;
}

} // namespace

// Members are built in declaration order, which puts device before preferences, whose initialiser
// asks it for the folder.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : fonts(Shared<FontSet>(options)),
      images(Shared<ImageIndex>(options)),
      clock(options.startUnixMilliseconds),
      audio(options.assetsFolder),
      device(options.deviceId, options.dataFolder),
      display(Shared<ImageIndex>(options), Shared<FontSet>(options), console),
      files(options.assetsFolder),
      preferences(console, options.persistPreferences ? std::optional(device.DataFolder()) : std::nullopt)
{
}

Ports HeadlessPlatform::GetPorts()
{
    return {audio, clock, console, device, display, files, fonts, http, images, keyboard, notifications, preferences,
        push, signIn};
}

} // namespace Platform

#pragma once

#include "platform/Device.h"

namespace Platform {

// A desktop computer: it has nothing to vibrate, and asks no permission for anything. The clipboard needs a window.
class DesktopDevice final : public Device {
public:
    DesktopDevice(std::string identifier, std::string dataFolder, Console& console);

    std::string Identifier() const override { return _identifier; }
    std::string ApplicationVersion() const override;
    bool IsIPhone() const override { return false; }
    std::string DataFolder() const override { return _dataFolder; }

    std::string Clipboard() override;
    void SetClipboard(std::string_view text) override;
    void OpenUrl(std::string_view url) override;
    void Vibrate() override {}

    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view) override {}

private:
    std::string _identifier;
    std::string _dataFolder;
    Console& _console;
};

} // namespace Platform

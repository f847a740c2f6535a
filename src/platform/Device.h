#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Clock {
public:
    virtual ~Clock() = default;

    // From an arbitrary start. It never goes back, and keeps running while the game is paused.
    virtual std::int64_t MonotonicMicroseconds() const = 0;

    // The device's own idea of the time. Game rules use the server's clock instead.
    virtual std::int64_t UnixMilliseconds() const = 0;
    virtual int UtcOffsetSeconds() const = 0;

    virtual void SleepUntil(std::int64_t monotonicMicroseconds) = 0;
};

class Console {
public:
    enum class Level {
        Debug, // Chatter, shown only when asked for.
        Network, // Information with a colour mark; as wordy as Debug and shown with it.
        Info,
        Warning,
        Error,
    };

    // Without --verbose a terminal shows only the lines from here up: what went wrong, never how well things go.
    static constexpr Level QuietFrom = Level::Warning;

    virtual ~Console() = default;

    virtual void Write(Level level, std::string_view line) = 0;
};

class Device {
public:
    virtual ~Device() = default;

    // The same on every start.
    virtual std::string Identifier() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual bool IsIPhone() const = 0;

    // A writable folder that outlives the process.
    virtual std::string DataFolder() const = 0;

    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(std::string_view text) = 0;

    // Hands a web or mail link to the system. Any other kind of link is refused.
    virtual void OpenUrl(std::string_view url) = 0;

    // One medium haptic impulse.
    virtual void Vibrate() = 0;

    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
};

// Small values kept on the device. A change is held in memory until Save.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool Has(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;

    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void Delete(std::string_view key) = 0;

    // Makes the changes durable, all or none of them. False, with a line on the console, when they could not be.
    virtual bool Save() = 0;

    // Where a damaged file was kept when it was found at the start, after what could be read of it was taken over.
    virtual std::optional<std::string> DamagedCopy() const { return std::nullopt; }
};

} // namespace Platform

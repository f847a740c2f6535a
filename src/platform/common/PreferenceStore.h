#pragma once

#include "platform/Device.h"

#include <map>
#include <variant>

namespace Platform {

// Preferences in one file. A value is read back only as the type it was set as.
class PreferenceStore final : public Preferences {
public:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Without a folder nothing reaches the disk. A damaged file is set aside with a warning, and the store starts
    // with every value whose own line is still whole, which is written back at once.
    PreferenceStore(Console& console, const std::optional<std::string>& folder);

    bool Has(std::string_view key) const override { return _values.contains(key); }
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;

    void SetString(std::string_view key, std::string value) override { _values[std::string(key)] = std::move(value); }
    void SetInt(std::string_view key, int value) override { _values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { _values[std::string(key)] = value; }
    void Delete(std::string_view key) override { _values.erase(std::string(key)); }

    bool Save() override;
    std::optional<std::string> DamagedCopy() const override { return _damagedCopy; }

    // Goes back to the last Save, as a crash would.
    void DiscardUnsaved() { _values = _saved; }

private:
    template <class T>
    std::optional<T> Get(std::string_view key) const;

    void Load();
    void Recover(std::string_view file);

    Console& _console;
    std::string _path;
    Values _values;
    Values _saved;
    std::optional<std::string> _damagedCopy;
};

} // namespace Platform

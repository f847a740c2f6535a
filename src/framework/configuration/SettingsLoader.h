/*
 * Lets one non-template class load any settings type. The constructor is the only part that knows
 * the type; it keeps the object's address, class name and field table, and the loading works from
 * those.
 */
#pragma once

#include "base/Record.h"
#include "base/TypeName.h"

#include <string_view>

namespace Platform {
class Files;
}

namespace KGInfrastructure {

class Configuration;

// Fills one settings object, whatever its class. It does the work of LoadSettings and ApplyRemoteConfiguration.
class SettingsLoader {
public:
    template <std::derived_from<Configuration> T>
    explicit SettingsLoader(T& settings) : _settings(settings), _record(&settings), _className(Base::TypeName<T>())
    {
        // For a class without a record the table stays null: no file is read, and ApplyRemote only
        // runs Parse.
        if constexpr (Base::Record<T>)
            _table = &Base::RecordTableOf<T>();
    }

    void LoadDesignerValues() const;
    void LoadDesignerValues(Platform::Files& files) const;
    void ApplyRemote(const Base::Json& document) const;

private:
    void LoadServiceConfiguration(const Base::Json& section) const;
    void LoadRemoteField(const Base::Field& field, const Base::Json& section) const;

    // Held by reference, so the settings must outlive the loader.
    Configuration& _settings;
    // The address of the T itself, not of its Configuration base, since the table describes T's
    // fields.
    void* _record;
    std::string_view _className;
    const Base::RecordTable* _table = nullptr;
};

} // namespace KGInfrastructure

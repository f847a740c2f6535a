#pragma once

#include "framework/Prelude.h"
#include "framework/configuration/SettingsLoader.h"

namespace KGInfrastructure {

// The base of every feature's settings. A subclass lists its fields, and marks those that the backend may override:
//
//     struct EnergyConfiguration : Configuration {
//         int Capacity = 0;
//         int refillSeconds = 0;
//
//         RECORD(EnergyConfiguration, FIELD(Capacity), REMOTE_FIELD_AS(refillSeconds, "RefillTime"));
//     };
//
// The designers' values are in assets/settings/<Class>.json, under the same keys as in the remote document.
class Configuration {
public:
    virtual ~Configuration() = default;

    // Builds the tables that are derived from the fields. It runs again after every refresh, so it starts afresh each
    // time, and it throws for values that make no sense.
    virtual void Parse() {}
};

// Reads the designers' values strictly, without running Parse. A class without fields needs no file. Throws, naming
// the file and the path of the bad value.
template <class T>
void LoadSettings(T& settings)
{
    SettingsLoader(settings).LoadDesignerValues();
}

// Overrides the remote fields from the document's member of the class's name, then runs Parse. A field that cannot be
// read is reported and keeps its value. When Parse fails, the old values are put back and the failure is logged as an
// error; nothing is thrown.
template <class T>
void ApplyRemoteConfiguration(T& settings, const Json& document)
{
    SettingsLoader(settings).ApplyRemote(document);
}

} // namespace KGInfrastructure

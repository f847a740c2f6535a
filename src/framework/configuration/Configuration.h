#pragma once

#include "base/Json.h"
#include "framework/Prelude.h"

namespace KGInfrastructure {

// The base of every feature's settings. A settings class lists its fields with RECORD; the designers' values are in
// assets/settings/<Class>.json, and the remote configuration may override those listed with REMOTE_FIELD.
class Configuration {
public:
    // Builds the tables that are derived from the fields. It runs again after every refresh, and throws for values
    // that make no sense.
    virtual void Parse() {}

protected:
    ~Configuration() = default;
};

// Reads the designers' values. A class without fields needs no file. Throws, naming the file and the path of the
// bad value.
template <class T>
void LoadSettings(T& settings);

// Overrides the remote fields from the document's member of the class's name, then runs Parse. When Parse fails the
// settings are left as they were.
template <class T>
void ApplyRemoteConfiguration(T& settings, const Json& document);

} // namespace KGInfrastructure

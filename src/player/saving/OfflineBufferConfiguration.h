#pragma once

#include "framework/configuration/Configuration.h"

#include <stdexcept>

namespace KGInfrastructure {

// Changing either value loses the copies that players' devices hold.
struct OfflineBufferConfiguration : Configuration {
    void Parse() override
    {
        if (BufferKey.empty() || Key.empty())
            throw std::invalid_argument("OfflineBufferConfiguration: neither BufferKey nor Key may be empty.");
    }

    // Where the copy is kept in the preferences.
    std::string BufferKey = "Q44OQS0P95K";

    // What it is scrambled with. That keeps a casual editor out, and no more.
    std::string Key;

    RECORD(OfflineBufferConfiguration, FIELD(BufferKey), FIELD(Key));
};

} // namespace KGInfrastructure

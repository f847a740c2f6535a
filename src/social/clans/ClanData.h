#pragma once

#include "framework/Prelude.h"

namespace Clans {

// One clan, as the backend sends it.
struct ClanData {
    std::string Name;

    RECORD(ClanData, FIELD(Name));
};

} // namespace Clans

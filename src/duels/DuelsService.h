#pragma once

#include "duels/DuelsConfiguration.h"
#include "duels/DuelsNamespace.h"
#include "framework/services/KGService.h"

namespace Duels {

// The duels, and the stages that they lead through.
class DuelsService : public KGService<DuelsConfiguration, DuelsNamespace> {};

} // namespace Duels

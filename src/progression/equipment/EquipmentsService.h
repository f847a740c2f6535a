#pragma once

#include "framework/services/KGService.h"
#include "progression/equipment/EquipmentsConfiguration.h"
#include "progression/equipment/EquipmentsNamespace.h"

namespace Equipments {

// The player's equipment and potions.
class EquipmentsService : public KGService<EquipmentsConfiguration, EquipmentsNamespace> {};

} // namespace Equipments

#pragma once

#include "duels/DuelData.h"
#include "duels/DuelsConfiguration.h"
#include "duels/DuelsNamespace.h"
#include "framework/services/KGService.h"

#include <optional>

namespace Duels {

// The duels, and the stages that they lead through.
class DuelsService : public KGService<DuelsConfiguration, DuelsNamespace> {
public:
    // Pays for putting an egg from the holder on the board. False when the mana does not suffice.
    bool DropAction(const Eggs::EggInfo& egg);

    // The battle speed while a duel is active, and otherwise 1.
    Decimal DuelSpeed() const;

private:
    std::optional<DuelData> _data;
};

} // namespace Duels

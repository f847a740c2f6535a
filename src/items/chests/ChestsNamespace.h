#pragma once

#include "base/OrderedMap.h"
#include "player/record/INamespace.h"

namespace Chests {

// The experience of each level chest, by its id. Buying a chest raises it.
class ChestsNamespace : public INamespace {
public:
    int GetChestXp(std::string_view chestId) const { return ChestsXp.GetOr(chestId); }
    void IncreaseXp(std::string_view id, int xp);

    void DecorateData(JsonObject& props) const override;

    OrderedMap<std::string, int> ChestsXp;

    RECORD(ChestsNamespace, FIELD(ChestsXp));
};

} // namespace Chests

/*
 * Raises a chest's stored experience, stopping at the limit of an int, and writes the whole map
 * out as "chests_xp".
 */
#include "items/chests/ChestsNamespace.h"

#include "base/Numbers.h"

namespace Chests {

void ChestsNamespace::IncreaseXp(std::string_view id, int xp)
{
    ChestsXp.Set(id, SaturatingAdd(GetChestXp(id), xp));
}

void ChestsNamespace::DecorateData(JsonObject& props) const
{
    props.TryAdd("chests_xp", WriteJson(ChestsXp));
}

} // namespace Chests

#pragma once

#include <cstdint>

namespace Backend {

class Call;

// Puts the welcome gift into a player's inbox unless it has had mail already. Whatever else mails a player calls this
// first, so that the gift is never crowded out.
void Welcome(Call& call, std::int64_t player);

} // namespace Backend

#include "social/tournaments/TournamentService.h"

#include <algorithm>

namespace Tournaments {

bool TournamentService::IsActiveEvent(std::string_view eventId) const
{
    return std::ranges::count(Data().ActiveEvents, eventId) > 0;
}

} // namespace Tournaments

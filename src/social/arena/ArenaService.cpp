#include "social/arena/ArenaService.h"

#include "player/accounts/UserService.h"
#include "player/liveops/LiveOpsService.h"

namespace Arena {

int ArenaService::Trophies() const
{
    return _liveOpsService->IsRanked(Domain) ? _liveOpsService->GetScore(Domain, _userService->User().hashUserId) : 0;
}

void ArenaService::AddTrophies(int trophies)
{
    _liveOpsService->AddScore(Domain, trophies);
}

} // namespace Arena

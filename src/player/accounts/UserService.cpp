/*
 * Keeps the shown tutorials in the account record and posts that record as a whole, so everything
 * here needs the log-in to have happened.
 */
#include "player/accounts/UserService.h"

#include "framework/http/KGHttpService.h"
#include "player/accounts/AccountRequests.h"

#include <algorithm>

namespace KGInfrastructure {

Task<> UserService::SaveUserData()
{
    co_await _httpService->Post(SaveUserDataRequest({User().ToString()}));
}

void UserService::MarkTutorial(Tutorials::TutorialId id)
{
    // Marking an id twice lists it twice, which the lookup below tolerates.
    User().alreadyShowedTutorialIds.push_back(id);
    SaveUserData().Forget();
}

bool UserService::IsTutorialAlreadyShowed(Tutorials::TutorialId id) const
{
    return std::ranges::count(User().alreadyShowedTutorialIds, id) > 0;
}

} // namespace KGInfrastructure

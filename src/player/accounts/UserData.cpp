/*
 * Writes the account record as the JSON text that UserService posts.
 */
#include "player/accounts/UserData.h"

namespace KGInfrastructure {

std::string UserData::ToString() const
{
    return WriteJson(*this);
}

} // namespace KGInfrastructure

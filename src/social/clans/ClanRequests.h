#pragma once

#include "framework/http/KGHttpRequest.h"

namespace Clans {

struct AddClanXPRequestPayload {
    int Server = 0;
    std::string ClanName;
    std::string UserId;
    int XP = 0;

    RECORD(AddClanXPRequestPayload, FIELD(Server), FIELD(ClanName), FIELD(UserId), FIELD(XP));
};
using AddClanXPRequest = KGHttpRequest<RequestID::AddClanXP, AddClanXPRequestPayload>;

} // namespace Clans

#pragma once

#include "framework/http/KGHttpRequest.h"

namespace Arena {

// The world's arena, as the backend could once be asked for it. Nothing sends these: the arena ranks by live-ops.
struct GetArenaIDRequestPayload {
    int Server = 0;

    RECORD(GetArenaIDRequestPayload, FIELD(Server));
};
using GetArenaIDRequest = KGHttpRequest<RequestID::GetPlayersMetadata, GetArenaIDRequestPayload>;

struct GetArenaRankingRequestPayload {
    int Server = 0;

    RECORD(GetArenaRankingRequestPayload, FIELD(Server));
};
using GetArenaRankingRequest = KGHttpRequest<RequestID::GetPlayersMetadata, GetArenaRankingRequestPayload>;

} // namespace Arena

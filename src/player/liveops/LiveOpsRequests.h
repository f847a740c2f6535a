/*
 * Defines the messages for reading and changing the score tables. Each request type joins a
 * payload to its RequestID, and the payload's RECORD lists the fields that make up its JSON.
 * LiveOpsService sends the first three requests. It reads the answer about one domain through
 * LiveOpsGlobalCurrencyData, while the answer about all domains is parsed straight into nested
 * maps by LiveOpsRanking::Build.
 */
#pragma once

#include "base/OrderedMap.h"
#include "framework/http/KGHttpRequest.h"

// An EventName is always the name of a domain.
namespace KGInfrastructure {

// Answered with every domain's scores by hash id.
struct GetLiveOpsDataPayload {
    int Server = 0;

    RECORD(GetLiveOpsDataPayload, FIELD(Server));
};
using GetLiveOpsData = KGHttpRequest<RequestID::GetLiveOpsData, GetLiveOpsDataPayload>;

// Asks for one domain, where GetLiveOpsData names none and gets them all.
struct GetLiveOpGlobalCurrencyPayload {
    int Server = 0;
    std::string EventName;

    RECORD(GetLiveOpGlobalCurrencyPayload, FIELD(Server), FIELD(EventName));
};
using GetLiveOpGlobalCurrency = KGHttpRequest<RequestID::GetLiveOpGlobalCurrency, GetLiveOpGlobalCurrencyPayload>;

// The amounts sit one level down, under Data, so the reader has to unwrap them.
struct LiveOpsGlobalCurrencyData {
    OrderedMap<std::string, int> Data;

    RECORD(LiveOpsGlobalCurrencyData, FIELD(Data));
};

struct AddLiveOpCurrencyPayload {
    int Server = 0;
    std::string UserId;
    std::string EventName;
    int Amount = 0;
    // LiveOpsService leaves this false and does not use the answer's content, since it fetches all
    // tables again afterwards.
    bool FullResponse = false;

    RECORD(AddLiveOpCurrencyPayload, FIELD(Server), FIELD(UserId), FIELD(EventName), FIELD(Amount),
        FIELD(FullResponse));
};
using AddLiveOpCurrency = KGHttpRequest<RequestID::AddLiveOpCurrency, AddLiveOpCurrencyPayload>;

// The rest completes the protocol; the game neither reads these answers nor sends these requests.

struct AddLiveOpCurrencyResponsePayload {
    int value = 0;

    RECORD(AddLiveOpCurrencyResponsePayload, FIELD(value));
};

// Holds a map under data, where the short answer has a single number under value.
struct AddLiveOpCurrencyFullResponsePayload {
    OrderedMap<std::string, int> data;

    RECORD(AddLiveOpCurrencyFullResponsePayload, FIELD(data));
};

struct GetLiveOpCurrencyPayload {
    int Server = 0;
    std::string UserId;
    std::string EventName;

    RECORD(GetLiveOpCurrencyPayload, FIELD(Server), FIELD(UserId), FIELD(EventName));
};
using GetLiveOpCurrency = KGHttpRequest<RequestID::GetLiveOpCurrency, GetLiveOpCurrencyPayload>;

// FIELDS_OF brings the inherited fields into this record; deriving from the payload does not list
// them by itself.
struct RemoveLiveOpCurrencyPayload : GetLiveOpCurrencyPayload {
    int Amount = 0;

    RECORD(RemoveLiveOpCurrencyPayload, FIELDS_OF(GetLiveOpCurrencyPayload), FIELD(Amount));
};
using RemoveLiveOpCurrency = KGHttpRequest<RequestID::RemoveLiveOpCurrency, RemoveLiveOpCurrencyPayload>;

} // namespace KGInfrastructure

#pragma once

#include "framework/Prelude.h"
#include "framework/http/RequestID.h"
#include "framework/json/KGJsonConvert.h"

namespace KGInfrastructure {

class IHttpRequest {
public:
    virtual RequestID GetRequestID() const = 0;

    // A fresh copy on every call.
    virtual JsonObject Payload() const = 0;

protected:
    ~IHttpRequest() = default;
};

struct EmptyRecord {
    RECORD(EmptyRecord);
};

// A payload that gives its own members. No request uses it yet.
struct HttpPayload {
    JsonObject Payload() const { return KGRecordExtensions::ToDictionary(*this); }

    RECORD(HttpPayload);
};

// A request to the backend is its key and a record:
//
//     struct DeleteMailRequestPayload {
//         std::string MailId;
//
//         RECORD(DeleteMailRequestPayload, FIELD(MailId));
//     };
//     using DeleteMailRequest = KGHttpRequest<RequestID::DeleteMail, DeleteMailRequestPayload>;
//
//     const PostResult result = co_await _httpService->Post(DeleteMailRequest({.MailId = id}));
template <RequestID Id, class TPayload = EmptyRecord>
class KGHttpRequest : public IHttpRequest {
public:
    KGHttpRequest() = default;
    explicit KGHttpRequest(TPayload&& payload) : _payload(std::move(payload)) {}
    explicit KGHttpRequest(const TPayload& payload) : _payload(payload) {}

    RequestID GetRequestID() const override { return Id; }
    JsonObject Payload() const override { return KGRecordExtensions::ToDictionary(_payload); }

private:
    TPayload _payload{};
};

} // namespace KGInfrastructure

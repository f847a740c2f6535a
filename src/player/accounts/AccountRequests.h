#pragma once

#include "framework/http/KGHttpRequest.h"

namespace KGInfrastructure {

// The answer is the account record.
struct AuthenticationRequestPayload {
    std::string AuthId;

    // The signed-in user as JSON text, credentials and all. Empty for a guest.
    std::string Metadata;

    RECORD(AuthenticationRequestPayload, FIELD(AuthId), FIELD(Metadata));
};
using AuthenticationRequest = KGHttpRequest<RequestID::Authenticate, AuthenticationRequestPayload>;

// The account record travels as text.
struct SaveUserDataRequestPayload {
    std::string UserData;

    RECORD(SaveUserDataRequestPayload, FIELD(UserData));
};
using SaveUserDataRequest = KGHttpRequest<RequestID::SaveUserData, SaveUserDataRequestPayload>;

// The backend confirms with "Success".
struct DeleteAccountRequestPayload {
    std::string AuthId;

    RECORD(DeleteAccountRequestPayload, FIELD(AuthId));
};
using DeleteAccountRequest = KGHttpRequest<RequestID::DeleteAccount, DeleteAccountRequestPayload>;

// Linking a second device to an account. The game does not offer it yet.
struct LinkUserRequestPayload {
    std::string DeviceId;

    RECORD(LinkUserRequestPayload, FIELD(DeviceId));
};
using LinkUserRequest = KGHttpRequest<RequestID::LinkUser, LinkUserRequestPayload>;

struct GetLinkCodeRequestPayload {
    std::string DeviceId;

    RECORD(GetLinkCodeRequestPayload, FIELD(DeviceId));
};
using GetLinkCodeRequest = KGHttpRequest<RequestID::GetLinkCode, GetLinkCodeRequestPayload>;

} // namespace KGInfrastructure

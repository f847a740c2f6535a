#pragma once

#include "base/OrderedMap.h"
#include "framework/http/KGHttpRequest.h"
#include "items/ItemState.h"
#include "ui/sprites/GameSprite.h"

namespace MailBox {

// One mail of the inbox, as the backend sends it.
struct MailBoxInfo {
    std::string id;
    GameSprite mailIcon{}; // 0: the rewards' picture.
    std::string title;
    std::string description;
    bool videoGift = false; // Claimed by watching a video, which the game does not offer yet.
    std::vector<Items::ItemState> rewards;
    bool isClaimed = false; // By the backend's count.

    RECORD(MailBoxInfo, FIELD(id), FIELD(mailIcon), FIELD(title), FIELD(description), FIELD(videoGift), FIELD(rewards),
        FIELD(isClaimed));
};

using Mails = OrderedMap<std::string, MailBoxInfo>;

struct GetMailBoxRequestPayload {
    std::string UserID;
    int Server = 0;

    RECORD(GetMailBoxRequestPayload, FIELD(UserID), FIELD(Server));
};
using GetMailBoxRequest = KGHttpRequest<RequestID::GetMailBox, GetMailBoxRequestPayload>;

// Claiming and deleting name one mail of the player's.
struct MailRequestPayload {
    std::string UserID;
    int Server = 0;
    std::string MailID;

    RECORD(MailRequestPayload, FIELD(UserID), FIELD(Server), FIELD(MailID));
};
using ClaimedMailRequestPayload = MailRequestPayload;
using DeleteMailRequestPayload = MailRequestPayload;
using ClaimedMailRequest = KGHttpRequest<RequestID::ClaimedMail, MailRequestPayload>;
using DeleteMailRequest = KGHttpRequest<RequestID::DeleteMail, MailRequestPayload>;

// The backend refuses it from the game; mail comes from the backend alone.
struct InsertNewMailRequestPayload {
    std::string PlayerName;
    int Server = 0;
    std::string MailID;
    std::string MailJson;

    RECORD(InsertNewMailRequestPayload, FIELD(PlayerName), FIELD(Server), FIELD(MailID), FIELD(MailJson));
};
using InsertNewMailRequest = KGHttpRequest<RequestID::InsertNewMail, InsertNewMailRequestPayload>;

} // namespace MailBox

#pragma once

#include "engine/widgets/ScrollView.h"
#include "framework/services/KGService.h"
#include "player/realtime/RealtimeDatabase.h"

namespace KGInfrastructure {
class AnalyticsService;
class FirebaseService;
class UserService;
class WorldsService;
} // namespace KGInfrastructure

namespace Profanity {
class ProfanityService;
}

namespace Clans {
class ClanService;
}

namespace Chat {

// Where the channels are. {0} is the world's number and {1} the clan's name, each put in as one key of the path.
struct ChatConfiguration : Configuration {
    std::string ClansChatRef;
    std::string GlobalChatRef;

    RECORD(ChatConfiguration, REMOTE_FIELD(ClansChatRef), REMOTE_FIELD(GlobalChatRef));
};

#define CHAT_TYPE_VALUES(X) X(Clan) X(Global)
NAMED_ENUM(ChatType, CHAT_TYPE_VALUES);

#define CHAT_MESSAGE_TYPE_VALUES(X) X(Player) X(System)
NAMED_ENUM(ChatMessageType, CHAT_MESSAGE_TYPE_VALUES);

struct ChatMessageData {
    ChatMessageType Type = ChatMessageType::Player;
    JsonObject Metadata; // {"hashId": the sender} for a player's message.
    std::string Message;

    RECORD(ChatMessageData, FIELD(Type), FIELD(Metadata), FIELD(Message));
};

// A clan's name as one key of a database path: the characters that a key can't hold, and "%", become %XX.
std::string EncodeChatKey(std::string_view name);

// One channel at a time, shown into a list of the caller's: its last 50 messages, then every new one.
class ChatService : public KGService<ChatConfiguration> {
public:
    void Initialize() override;

    // An empty list stays empty when there is nothing to open: a clan chat without a clan.
    void OpenChat(ChatType type, Node& container, ScrollView& scrollRect, Node& emptyChatContainer);
    void CloseChat();

    // Filtered, then added to the open channel. The sender sees it when the database tells everyone.
    Task<> Send(std::string message);

    // The path of a channel, or none.
    std::optional<DatabaseReference> ChannelOf(ChatType type) const;

private:
    void OnMessage(const DatabaseEvent& event);
    Task<> ScrollToBottom();

    Injected<Clans::ClanService> _clanService{this};
    Injected<UserService> _userService{this};
    Injected<WorldsService> _worldsService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Injected<FirebaseService> _firebaseService{this};
    Injected<Profanity::ProfanityService> _profanityService{this};

    std::optional<DatabaseReference> _listenerRef;
    DatabaseSubscription _listenerQuery;
    Ref<Node> _currentContainer;
    Ref<ScrollView> _currentScrollRect;
    Ref<Node> _currentEmptyChatContainer;
};

} // namespace Chat

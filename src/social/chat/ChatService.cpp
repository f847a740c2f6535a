/*
 * Shows one chat channel at a time from the realtime database and sends messages to it. OpenChat
 * remembers the caller's nodes, finds the channel and listens to it; OnMessage turns what arrives
 * into rows. Send censors a text and pushes it to the channel without adding a row, so the
 * player's own message appears through the same listener. _listenerRef is the open channel:
 * CloseChat clears it, and then Send does nothing.
 */
#include "social/chat/ChatService.h"

#include "base/Ascii.h"
#include "framework/json/KGJsonConvert.h"
#include "framework/logging/KGLogService.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/realtime/FirebaseService.h"
#include "player/record/KGPlayer.h"
#include "player/record/ProfileNamespace.h"
#include "player/worlds/PlayerMetadata.h"
#include "player/worlds/WorldsService.h"
#include "player/worlds/WorldsSignals.h"
#include "social/chat/view/ChatMessageViews.h"
#include "social/clans/ClanService.h"
#include "social/profanity/ProfanityService.h"
#include "ui/kit/Kit.h"

#include <limits>

namespace Chat {
namespace {

// Limits the query, not the container: messages that arrive later are added to these.
constexpr int MessagesShown = 50;

} // namespace

std::string EncodeChatKey(std::string_view name)
{
    std::string key;
    for (const char c : name) {
        // Unsigned, as a byte of a non-ASCII letter can be negative as a char and would then count
        // as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        // Firebase keys can't hold control characters or any of / . # $ [ ]. The percent sign is
        // escaped too, so that different names keep different keys: A/B gives A%2FB, and A%2FB
        // gives A%252FB.
        if (byte < 0x20 || byte == 0x7f || std::string_view("%/.#$[]").find(c) != std::string_view::npos)
            key += fmt::format("%{:02X}", byte);
        else
            key += c;
    }
    return key;
}

void ChatService::Initialize()
{
    // The last world's channel says nothing to this one.
    Subscribe<PlayerLoggedInSignal>(&ChatService::CloseChat);
}

std::optional<DatabaseReference> ChatService::ChannelOf(ChatType type) const
{
    if (!Player())
        return std::nullopt;
    const std::string world = std::to_string(Player()->GetNamespace<ProfileNamespace>().Server());
    std::string clan;
    if (type == ChatType::Clan) {
        const auto own = _clanService->GetMyClan();
        if (!own || own->Name.empty())
            return std::nullopt;
        clan = EncodeChatKey(own->Name);
    }
    // Each segment of the format is one key, so no name can reach past its own node.
    const std::string& format = type == ChatType::Clan ? Configuration.ClansChatRef : Configuration.GlobalChatRef;
    DatabaseReference reference = _firebaseService->GetReference();
    std::string_view rest = format;
    while (!rest.empty()) {
        // Without another slash find gives npos, which min turns into the whole rest. The min
        // below keeps remove_prefix within the view, as going past its end is undefined.
        const std::size_t slash = std::min(rest.find('/'), rest.size());
        std::string segment(rest.substr(0, slash));
        rest.remove_prefix(std::min(slash + 1, rest.size()));
        // A placeholder is replaced when it is a whole segment: a/{0}/{1} with world 7 and clan
        // A.B leads to the children a, 7 and A%2EB.
        if (segment == "{0}")
            segment = world;
        else if (segment == "{1}")
            segment = clan;
        reference = reference.Child(segment);
    }
    return reference;
}

void ChatService::OpenChat(ChatType type, Node& container, ScrollView& scrollRect, Node& emptyChatContainer)
{
    // Stops the old listener before the nodes change, so that its messages don't land in the new
    // container.
    CloseChat();
    emptyChatContainer.SetActive(true);
    container.DestroyChildren();
    _currentContainer = container;
    _currentScrollRect = scrollRect;
    _currentEmptyChatContainer = emptyChatContainer;
    _listenerRef = ChannelOf(type);
    if (!_listenerRef || !*_listenerRef)
        return;
    _listenerQuery =
        _listenerRef->LimitToLast(MessagesShown).OnChildAdded([this](const DatabaseEvent& event) { OnMessage(event); });
}

void ChatService::CloseChat()
{
    _listenerQuery.Stop();
    _listenerRef.reset();
}

void ChatService::OnMessage(const DatabaseEvent& event)
{
    if (event.Failed()) {
        _logService->SendLog(KGLogType::Error, "ChatService", "OnMessage", "Database error: " + event.Error);
        return;
    }
    if (!_currentContainer)
        return;
    const Json& value = event.Snapshot.Value();
    const auto message =
        value.IsString() ? KGJsonConvert::TryDeserializeObject<ChatMessageData>(value.AsString()) : std::nullopt;
    // Broken or empty messages are dropped before the empty notice is hidden.
    if (!message || message->Message.empty())
        return;
    _currentEmptyChatContainer->SetActive(false);
    if (message->Type == ChatMessageType::Player) {
        const Json* sender = message->Metadata.Find("hashId");
        const std::string hashId = sender && sender->IsString() ? sender->AsString() : std::string();
        // A sender who is not known to the worlds service keeps this default metadata, so the
        // message is still shown.
        PlayerMetadata metadata;
        if (const auto known = _worldsService->GetPlayerMetadata(hashId))
            metadata = *known;
        const bool own = hashId == _userService->User().hashUserId;
        _currentContainer->Add(Make<ChatPlayerMessageView>(own)).Initialize(metadata, Ascii::Trim(message->Message));
    } else {
        _currentContainer->Add(Make<ChatSystemMessageView>()).Initialize(message->Message);
    }
    ScrollToBottom().Forget();
}

Task<> ChatService::ScrollToBottom()
{
    co_await NextFrame();
    if (_currentScrollRect)
        _currentScrollRect->SetOffset(std::numeric_limits<float>::max());
}

Task<> ChatService::Send(std::string message)
{
    const std::string text(Ascii::Trim(message));
    if (text.empty() || !_listenerRef)
        co_return;
    // A copy from before the wait, to compare with the channel that is open after it. Switching
    // from clan to global chat during the check drops the message.
    const DatabaseReference channel = *_listenerRef;
    const auto checked = co_await _profanityService->CensorProfanity(text);
    if (!checked.IsPassedProfanity)
        _analyticsService->Send(AnalyticEvent::ProfanityDetected, {{"message", text}});
    // The channel may have closed meanwhile, or belong to another world by now.
    if (!_listenerRef || _listenerRef->PathText() != channel.PathText())
        co_return;
    const ChatMessageData data{ChatMessageType::Player, {{"hashId", _userService->User().hashUserId}}, checked.Output};
    channel.Push(KGJsonConvert::SerializeObject(data)).Forget();
}

} // namespace Chat

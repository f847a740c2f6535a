/*
 * Gathers events in one queue and posts them in batches. Send starts a coroutine for each event,
 * which waits for Initialize, drops what the settings do not want, adds the player's values and
 * the common keys, and queues the result. Update posts the queue at a fixed number of frames, and
 * PushAnalytics does so at once for callers that cannot wait. No answer is awaited, so a batch has
 * left the queue whether or not it arrives.
 */
#include "player/analytics/AnalyticsService.h"

#include "base/Ascii.h"
#include "framework/http/KGHttpService.h"
#include "framework/signals/FrameworkSignals.h"
#include "framework/startup/GameManager.h"
#include "framework/time/WorldTimeService.h"
#include "framework/utils/ClientInfo.h"
#include "player/PlayerSignals.h"
#include "player/accounts/AuthenticationService.h"
#include "player/accounts/UserService.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsService.h"

#include <algorithm>
#include <map>

namespace KGInfrastructure {
namespace {

// Counted in frames, so the pause follows the frame rate: two seconds at 60 frames a second, four
// at 30.
constexpr int FramesPerBatch = 120;

struct SendAnalyticsRequestPayload {
    std::vector<JsonObject> Raws;

    RECORD(SendAnalyticsRequestPayload, FIELD(Raws));
};
using SendAnalyticsRequest = KGHttpRequest<RequestID::SendAnalytics, SendAnalyticsRequestPayload>;

bool IsBetween(char character, char first, char last)
{
    return character >= first && character <= last;
}

// A capital starts a word after a small letter or a digit, and as the last of a run of capitals: the P of "VIPPackage".
bool StartsWord(std::string_view name, std::size_t index)
{
    if (index == 0 || !IsBetween(name[index], 'A', 'Z'))
        return false;
    const char before = name[index - 1];
    // In "VIPPackage" the P at index 2 is followed by a capital and starts nothing, while the P at
    // index 3 is followed by "a" and starts "package". A capital that ends the name stays with its
    // run.
    if (IsBetween(before, 'A', 'Z'))
        return index + 1 < name.size() && IsBetween(name[index + 1], 'a', 'z');
    return IsBetween(before, 'a', 'z') || IsBetween(before, '0', '9');
}

Json CurrentWorld()
{
    const auto* worlds = ServiceLocator::Find<WorldsService>();
    // Server 0 means that no world is chosen, so the event carries an empty value instead of the
    // number 0.
    return worlds && worlds->Server != 0 ? Json(worlds->Server) : Json();
}

} // namespace

void AnalyticsService::Initialize()
{
    Subscribe<GameLoadedSignal>(&AnalyticsService::OnGameLoaded);
    Subscribe<DataSaveRequestSentSignal>(&AnalyticsService::OnDataSaveRequestSent);
    Subscribe<DataSavedSuccessfullySignal>(&AnalyticsService::OnDataSavedSuccessfully);
    // Releases the events that were sent early, and from here on IsWanted goes by the settings.
    _isInitialized = true;
}

void AnalyticsService::Send(AnalyticEvent eventName, JsonObject props)
{
    SendOnceInitialized(eventName, std::move(props)).Forget();
}

void AnalyticsService::PushAnalytics()
{
    // The exchange leaves an empty queue behind, so no event is posted twice and new ones collect
    // for the next batch. An empty queue costs no request.
    if (!_analyticsQueue.empty())
        _httpService->Post(SendAnalyticsRequest({std::exchange(_analyticsQueue, {})})).Forget();
}

std::string AnalyticsService::ToSnakeCase(std::string_view input)
{
    // Every event names itself again each time, so each name is worked out once. Only the frame loop calls this.
    static std::map<std::string, std::string, std::less<>> cache;
    // The transparent std::less<> lets a string_view be looked up without building a string first.
    if (const auto found = cache.find(input); found != cache.end())
        return found->second;
    std::string words;
    for (std::size_t index = 0; index < input.size(); ++index) {
        // The word breaks are found by the capitals, so lower case has to wait until the whole
        // name is split: "EggUsed" becomes "Egg_Used" and then "egg_used".
        if (StartsWord(input, index))
            words += '_';
        words += input[index];
    }
    return cache.emplace(input, Ascii::ToLower(words)).first->second;
}

void AnalyticsService::Update()
{
    if (++_tickCounter % FramesPerBatch == 0)
        PushAnalytics();
}

void AnalyticsService::OnGameLoaded()
{
    Send(AnalyticEvent::GameLoaded);
}

void AnalyticsService::OnDataSaveRequestSent(const std::string& source)
{
    Send(AnalyticEvent::Namespace, {{"status", "sent"}, {"source", source}});
}

void AnalyticsService::OnDataSavedSuccessfully()
{
    Send(AnalyticEvent::Namespace, {{"status", "success"}});
}

Task<> AnalyticsService::SendOnceInitialized(AnalyticEvent eventName, JsonObject props)
{
    // The properties were taken by value, so they outlive the caller while this waits.
    while (!_isInitialized)
        co_await NextFrame();
    // Asked only after the wait, because before it IsWanted lets everything through.
    if (!IsWanted(eventName))
        co_return;
    if (const KGPlayer* player = Player())
        player->DecorateData(props, Configuration.ActiveNamespaces);
    // Added last, and only where a key is still free, so values from the sender or the player's
    // partitions win. They describe the moment of queueing, not that of posting.
    AddCommonKeys(eventName, props);
    _analyticsQueue.push_back(std::move(props));
}

bool AnalyticsService::IsWanted(AnalyticEvent eventName) const
{
    // Until then the remote settings may still ask for it.
    if (!_isInitialized)
        return true;
    const auto isIn = [eventName](const auto& events) { return std::ranges::find(events, eventName) != events.end(); };
    // The black list wins even when all events are enabled, and with the toggle off nothing
    // passes.
    return Configuration.serviceToggleIsOn && (Configuration.enableAllEvents || isIn(Configuration.enableEvents)) &&
        !isIn(Configuration.blackListEvents);
}

void AnalyticsService::AddCommonKeys(AnalyticEvent eventName, JsonObject& props) const
{
    const std::optional<UserData>& user = _userService->userData;
    const std::optional<std::string>& identity = _authenticationService->KorvGamesIdentifier();
    props.TryAdd("event_name", ToSnakeCase(NameOf(eventName)));
    // Before the log-in these keys are still added, with empty values, so each event has the same
    // set of common keys.
    props.TryAdd("user_id", user ? Json(user->id) : Json());
    props.TryAdd("session_id", user ? Json(user->totalSessions) : Json());
    props.TryAdd("fps", ToInt(GameManager::Instance().GameFPS()));
    props.TryAdd("server", CurrentWorld());
    props.TryAdd("server_time", _worldTimeService->GetServerTime().ToIso());
    props.TryAdd("client_version", ClientInfo::ClientVersion());
    props.TryAdd("device_id", ClientInfo::DeviceIdentifier());
    props.TryAdd("kg_id", identity ? Json(*identity) : Json());
    props.TryAdd("platform", ClientInfo::PlatformName());
}

} // namespace KGInfrastructure

/*
 * Talks to the realtime database over HTTP: single reads and writes, transactions, and listeners
 * that ask again and again for new events. References and queries carry a shared client and a
 * path; RealtimeClient::Url turns the two into an address for each request. A listener runs as the
 * Listen routine, which shares a StreamState with its DatabaseSubscription, and dropping the
 * subscription raises the flag that ends the routine. Failed exchanges come back as error text in
 * the result or event, while a bad key throws DatabasePathError.
 */
#include "player/realtime/RealtimeDatabase.h"

#include "engine/core/Failure.h"
#include "engine/tasks/Wait.h"
#include "framework/http/WebRequest.h"
#include "player/realtime/RealtimeClient.h"

#include <algorithm>
#include <charconv>

namespace KGInfrastructure {
namespace {

constexpr double RequestTimeoutSeconds = 15;
constexpr double FirstBackOffSeconds = 1;
constexpr double LongestBackOffSeconds = 30;
// Counts the rounds of update and write; the first read comes before them.
constexpr int TransactionAttempts = 25;
constexpr std::size_t MaxKeyLength = 768;

// HTTP header names ignore case, so "etag" matches "ETag". The first match wins, and a missing
// header gives an empty string.
std::string HeaderOf(const Platform::HttpResponse& response, std::string_view name)
{
    for (const auto& [header, value] : response.headers) {
        if (std::ranges::equal(header, name, [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return value;
    }
    return {};
}

// Why an exchange failed, for the log and the caller.
std::string Problem(const Platform::HttpResponse& response)
{
    // Without a connection there is no status or body to quote. Otherwise the body is cut to 200
    // characters to keep the message short.
    if (response.outcome == Platform::HttpOutcome::ConnectionError)
        return "The database can't be reached: " + response.error;
    return fmt::format("The database answered {}: {:.200}", response.status, response.body);
}

std::string LastKey(const std::vector<std::string>& path)
{
    return path.empty() ? std::string() : path.back();
}

// The answer's value, or nothing when it is not JSON.
std::optional<Json> ValueOf(const Platform::HttpResponse& response)
{
    return Json::TryParse(response.body);
}

Platform::HttpRequest JsonRequest(std::string method, std::string url, const Json& value)
{
    return {.method = std::move(method),
        .url = std::move(url),
        .headers = {{"Content-Type", "application/json"}},
        .body = value.ToString(),
        .timeoutSeconds = RequestTimeoutSeconds};
}

} // namespace

void CheckDatabaseKey(std::string_view key)
{
    const bool valid = !key.empty() && key.size() <= MaxKeyLength && key != "." && key != ".." &&
        std::ranges::none_of(key, [](char c) {
            // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be
            // negative there and be taken for control characters.
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
                std::string_view("/.#$[]").find(c) != std::string_view::npos;
        });
    if (!valid)
        throw DatabasePathError(fmt::format("\"{:.64}\" is not a valid database key", key));
}

std::vector<DataSnapshot> DataSnapshot::Children() const
{
    std::vector<DataSnapshot> children;
    if (_value.IsObject()) {
        for (const auto& [key, value] : _value.AsObject())
            children.emplace_back(key, value);
    }
    // Keys compare as text, so "10" comes before "9".
    std::ranges::sort(children, {}, &DataSnapshot::Key);
    return children;
}

// The keys "Servers" and "a b" add "/Servers/a%20b.json" to the base address. Encoding works byte
// by byte, so a UTF-8 letter of two bytes becomes two escapes. The root has no key to bring the
// slash, hence "/.json".
std::string RealtimeClient::Url(const std::vector<std::string>& path) const
{
    std::string url = baseUrl;
    for (const std::string& key : path) {
        url += '/';
        for (const char c : key) {
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '~')
                url += c;
            else
                url += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return url + (path.empty() ? "/.json" : ".json");
}

// The lines "event: value", "data: 5" and a blank one give a single event named "value" with the
// data "5". Only a blank line completes an event, so one still open when the text ends is dropped.
std::vector<ServerEvent> ParseEventStream(std::string_view stream, std::string& lastId, int& retryMilliseconds)
{
    std::vector<ServerEvent> events;
    ServerEvent event;
    bool hasData = false;
    while (!stream.empty()) {
        const std::size_t end = std::min(stream.find('\n'), stream.size());
        std::string_view line = stream.substr(0, end);
        // The last line may lack its newline; the limit keeps the cut from going past the end.
        stream.remove_prefix(std::min(end + 1, stream.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty()) {
            if (hasData)
                events.push_back(std::move(event));
            // Brings back the default name "message" and clears the moved-from object. It also
            // runs when no data came, so a lone event name doesn't leak into the next event.
            event = {};
            hasData = false;
            continue;
        }
        // A line without a colon is all field name with an empty value. One that starts with a
        // colon has an empty field name, matches no branch below and is thus skipped as a comment.
        const std::size_t colon = std::min(line.find(':'), line.size());
        const std::string_view field = line.substr(0, colon);
        std::string_view value = line.substr(std::min(colon + 1, line.size()));
        if (value.starts_with(' '))
            value.remove_prefix(1);
        if (field == "event") {
            event.name = value;
        } else if (field == "data") {
            // Several data lines join with newlines: "a" and "b" become "a\nb". The flag, not the
            // text's length, tells whether a line came before, so an empty first line still
            // counts.
            event.data += hasData ? "\n" : "";
            event.data += value;
            hasData = true;
        } else if (field == "id") {
            lastId = value;
        } else if (field == "retry") {
            int milliseconds = 0;
            // Text that isn't a number, or one too large for an int, leaves the former retry time
            // in place.
            if (std::from_chars(value.data(), value.data() + value.size(), milliseconds).ec == std::errc())
                retryMilliseconds = milliseconds;
        }
    }
    return events;
}

// What a listener's routine shares with its subscription.
struct StreamState {
    std::shared_ptr<RealtimeClient> client;
    std::vector<std::string> path;
    std::string query;
    DatabaseListener listener;
    // Set by the destructor of Stream and read by Listen, which holds its own share of this state
    // and can therefore still read it after the stream is gone.
    bool stopped = false;
};

struct DatabaseSubscription::Stream {
    ~Stream() { state->stopped = true; }

    std::shared_ptr<StreamState> state;
    Task<> task;
};

namespace {

// A "value" event carries the node's value itself, so the key is taken from the path. A
// "child_added" event carries an object such as {"key": "k", "value": 5}, which names the child.
// Anything else, data that isn't JSON included, becomes an error event.
DatabaseEvent ToEvent(const ServerEvent& event, const std::vector<std::string>& path)
{
    const std::optional<Json> data = Json::TryParse(event.data);
    if (event.name == "value" && data)
        return {.Snapshot = DataSnapshot(LastKey(path), *data)};
    if (event.name == "child_added" && data && data->IsObject() && data->Contains("key") &&
        data->At("key").IsString() && data->Contains("value"))
        return {.Snapshot = DataSnapshot(data->At("key").AsString(), data->At("value"))};
    return {.Error = fmt::format("The database sent an event that can't be read: {:.100}", event.name)};
}

void Tell(const StreamState& state, const DatabaseEvent& event)
{
    Guarded("Database listener", [&] { state.listener(event); });
}

// Asks for what is new, tells it, and comes back after the retry time the server gave. After a failure it tells the
// listener once, then tries again ever more slowly until the server answers; the last id makes up for the gap.
Task<> Listen(std::shared_ptr<StreamState> state)
{
    std::string lastId;
    int retryMilliseconds = 1000;
    double backOff = FirstBackOffSeconds;
    bool outageTold = false;
    while (!state->stopped) {
        // The address is built anew in each round, so a listener moves to a changed base address
        // with its next request.
        Platform::HttpRequest request{.url = state->client->Url(state->path) + state->query,
            .headers = {{"Accept", "text/event-stream"}, {"Cache-Control", "no-cache"}},
            .timeoutSeconds = RequestTimeoutSeconds};
        // The id outlives the round it came in, failed rounds included, so the server can tell
        // where to resume.
        if (!lastId.empty())
            request.headers.emplace_back("Last-Event-ID", lastId);
        const Platform::HttpResponse response = co_await SendWebRequest(std::move(request));

        double wait = 0;
        if (response.outcome == Platform::HttpOutcome::Success) {
            // The whole body is parsed before the first event is told, so the id and the retry
            // time are already those of the last lines that set them.
            for (const ServerEvent& event : ParseEventStream(response.body, lastId, retryMilliseconds)) {
                // Checked before each event because the listener may drop its own subscription
                // while it handles the one before.
                if (state->stopped)
                    co_return;
                Tell(*state, ToEvent(event, state->path));
            }
            outageTold = false;
            backOff = FirstBackOffSeconds;
            // The default 1000 gives one second. A retry time of zero or less is raised to a
            // millisecond, so the loop always asks for some pause.
            wait = std::max(retryMilliseconds, 1) / 1000.0;
        } else {
            // The exchange raises the flag on the first failure, so later failures of the same
            // outage stay silent until a success lowers it again.
            if (!std::exchange(outageTold, true) && !state->stopped)
                Tell(*state, {.Error = Problem(response)});
            wait = backOff;
            // Failures in a row wait 1, 2, 4, 8, 16 and then 30 seconds each.
            backOff = std::min(backOff * 2, LongestBackOffSeconds);
        }
        if (state->stopped)
            co_return;
        co_await Delay(wait);
    }
}

} // namespace

DatabaseSubscription::~DatabaseSubscription() = default;

void DatabaseSubscription::Stop()
{
    // The subscription can't be copied, so this lets go of the stream and its destructor raises
    // the stopped flag. A second call finds nothing and does no harm.
    _stream.reset();
}

// Gives the plain keys, unlike Url, which encodes them. The empty text marks the first key, which
// gets no slash before it.
std::string DatabaseQuery::PathText() const
{
    std::string text;
    for (const std::string& key : _path)
        text += (text.empty() ? "" : "/") + key;
    return text;
}

DatabaseSubscription DatabaseQuery::OnValueChanged(DatabaseListener listener) const
{
    auto stream = std::make_shared<DatabaseSubscription::Stream>();
    // The routine is given the shared state and not the stream itself; holding the stream would
    // keep it alive and the stopped flag would never be raised.
    stream->state = std::make_shared<StreamState>(StreamState{_client, _path, "?events=value", std::move(listener)});
    stream->task = Listen(stream->state);
    return DatabaseSubscription(std::move(stream));
}

DatabaseSubscription DatabaseQuery::OnChildAdded(DatabaseListener listener) const
{
    std::string query = "?events=child_added";
    // Zero means every child, so the parameter is left out.
    if (_limitToLast > 0)
        query += fmt::format("&limitToLast={}", _limitToLast);
    auto stream = std::make_shared<DatabaseSubscription::Stream>();
    stream->state = std::make_shared<StreamState>(StreamState{_client, _path, std::move(query), std::move(listener)});
    stream->task = Listen(stream->state);
    return DatabaseSubscription(std::move(stream));
}

DatabaseReference DatabaseReference::Child(std::string_view key) const
{
    // Checked before the path grows, so a key such as "a/b" throws instead of reaching two levels
    // down.
    CheckDatabaseKey(key);
    std::vector<std::string> path = _path;
    path.emplace_back(key);
    return {_client, std::move(path)};
}

DatabaseQuery DatabaseReference::LimitToLast(int count) const
{
    // A negative count becomes 0, which asks for every child.
    return {_client, _path, std::max(count, 0)};
}

Task<DatabaseReadResult> DatabaseReference::GetValue() const
{
    // The copies live in the coroutine, so the reference may be a temporary that is gone before
    // the answer comes. The other requests below do the same.
    const std::shared_ptr<RealtimeClient> client = _client;
    const std::vector<std::string> path = _path;
    const Platform::HttpResponse response =
        co_await SendWebRequest({.url = client->Url(path), .timeoutSeconds = RequestTimeoutSeconds});
    const std::optional<Json> value = ValueOf(response);
    // A successful answer that isn't JSON also counts as a failure.
    if (response.outcome != Platform::HttpOutcome::Success || !value)
        co_return DatabaseReadResult{.Error = Problem(response)};
    co_return DatabaseReadResult{.Snapshot = DataSnapshot(LastKey(path), *value)};
}

Task<DatabaseWriteResult> DatabaseReference::SetValue(Json value) const
{
    const std::shared_ptr<RealtimeClient> client = _client;
    const std::vector<std::string> path = _path;
    const Platform::HttpResponse response = co_await SendWebRequest(JsonRequest("PUT", client->Url(path), value));
    if (response.outcome != Platform::HttpOutcome::Success)
        co_return DatabaseWriteResult{.Error = Problem(response)};
    co_return DatabaseWriteResult{.Key = LastKey(path)};
}

Task<DatabaseWriteResult> DatabaseReference::Push(Json value) const
{
    const std::shared_ptr<RealtimeClient> client = _client;
    const std::vector<std::string> path = _path;
    const Platform::HttpResponse response = co_await SendWebRequest(JsonRequest("POST", client->Url(path), value));
    const std::optional<Json> answer = ValueOf(response);
    // The database answers a push with an object whose "name" is the new key. The pointer looks
    // into `answer`, which must stay alive until the key is copied out. A success without that
    // text is reported as an error, as there would be no key to give.
    const Json* name = answer ? answer->Find("name") : nullptr;
    if (response.outcome != Platform::HttpOutcome::Success || !name || !name->IsString())
        co_return DatabaseWriteResult{.Error = Problem(response)};
    co_return DatabaseWriteResult{.Key = name->AsString()};
}

// Say the node holds 5 and the update adds one: the read brings 5 and its ETag, and the write
// sends 6 with that tag in If-Match. If the node became 8 meanwhile, the database answers 412 with
// the newer value, and the next round computes 9 from it.
Task<TransactionResult> DatabaseReference::RunTransaction(TransactionUpdate update) const
{
    const std::shared_ptr<RealtimeClient> client = _client;
    const std::vector<std::string> path = _path;
    const std::string url = client->Url(path);

    Platform::HttpResponse response = co_await SendWebRequest({.url = url, .timeoutSeconds = RequestTimeoutSeconds});
    for (int attempt = 0; attempt < TransactionAttempts; ++attempt) {
        const std::optional<Json> current = ValueOf(response);
        // The response is the first read or a refused write. Status 412 is let through because its
        // body and ETag serve as the next read, which spares a request.
        const bool seen = response.outcome == Platform::HttpOutcome::Success || response.status == 412;
        if (!seen || !current)
            co_return TransactionResult{.Error = Problem(response)};
        const DataSnapshot snapshot(LastKey(path), *current);

        std::optional<TransactionStep> step;
        try {
            step = update(*current);
        } catch (const OperationCanceled&) {
            // A cancellation has to travel on to the awaiting code and not be turned into a failed
            // result.
            throw;
        } catch (const std::exception& error) {
            co_return TransactionResult{.Error = fmt::format("The transaction failed: {}", error.what()),
                .Snapshot = snapshot};
        }
        // An abort writes nothing and leaves both the error empty and Committed false, which is
        // how callers tell it from a failure.
        if (step->IsAbort())
            co_return TransactionResult{.Snapshot = snapshot};

        // Without the ETag the write would go over whatever is there.
        const std::string etag = HeaderOf(response, "ETag");
        if (etag.empty())
            co_return TransactionResult{.Error = "The database did not say which value it showed",
                .Snapshot = snapshot};
        Platform::HttpRequest write = JsonRequest("PUT", url, step->Value());
        write.headers.emplace_back("If-Match", etag);
        response = co_await SendWebRequest(std::move(write));
        if (response.outcome == Platform::HttpOutcome::Success) {
            // Prefers the value the database says it stored and falls back on the one sent when
            // the answer holds no JSON.
            const std::optional<Json> stored = ValueOf(response);
            co_return TransactionResult{.Committed = true,
                .Snapshot = DataSnapshot(LastKey(path), stored ? *stored : step->Value())};
        }
        // Only a 412 starts another round; any other failure ends the transaction at once.
        if (response.status != 412)
            co_return TransactionResult{.Error = Problem(response), .Snapshot = snapshot};
    }
    // Reached when all 25 writes were refused; this result carries no snapshot.
    co_return TransactionResult{.Error = "The node kept changing; the transaction gave up"};
}

} // namespace KGInfrastructure

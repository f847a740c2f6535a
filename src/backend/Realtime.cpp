#include "backend/Routes.h"
#include "backend/Text.h"
#include "base/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <ranges>

// The realtime database: a tree of JSON kept as one row per plain value, keyed by its whole path ("/a/b/c"), and a
// log of the paths that each write touched, by revision. Listeners read the log to learn what changed since the
// revision that they last saw. See docs/backend.md.
namespace Backend {
namespace {

using Base::Json;
using Base::JsonObject;

constexpr std::size_t MaxKeyLength = 768;
constexpr std::int64_t ChangesKept = 10000;
constexpr int RetryMilliseconds = 1000;

// Segments of the path below the endpoint, decoded. The text form starts each with "/", so the root is "".
struct NodePath {
    std::vector<std::string> segments;
    std::string text;

    NodePath Child(std::string key) const
    {
        NodePath child = *this;
        child.text += "/" + key;
        child.segments.push_back(std::move(key));
        return child;
    }
};

// Whether every byte belongs to a well-formed character. A malformed one is taken alone, a true U+FFFD whole.
bool IsUtf8(std::string_view text)
{
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t before = rest.size();
        if (Base::Utf8::Next(rest) == Base::Utf8::Replacement && before - rest.size() == 1)
            return false;
    }
    return true;
}

// A key that is not text could never be read back by the name that JSON gives it.
bool IsValidKey(std::string_view key)
{
    if (key.empty() || key.size() > MaxKeyLength || key == "." || key == ".." || !IsUtf8(key))
        return false;
    return std::ranges::none_of(key, [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
            std::string_view("/.#$[]").find(c) != std::string_view::npos;
    });
}

// "/realtime/Servers/1/PirateFlags.json" gives Servers, 1, PirateFlags; "/realtime/.json" the root.
NodePath PathOf(const Request& request)
{
    std::string_view rest = request.Path().substr(RealtimePath.size());
    if (!rest.starts_with('/') || !rest.ends_with(".json"))
        throw Malformed("A node's address is its path followed by .json");
    rest = rest.substr(1, rest.size() - 1 - std::string_view(".json").size());
    NodePath path;
    while (!rest.empty()) {
        const std::size_t slash = std::min(rest.find('/'), rest.size());
        std::string key = Unescape(rest.substr(0, slash), false);
        if (!IsValidKey(key))
            throw Malformed(fmt::format("{:.64} is not a valid key", key));
        path = path.Child(std::move(key));
        rest.remove_prefix(std::min(slash + 1, rest.size()));
    }
    return path;
}

// A node being put together from its rows, with its children in key order.
struct TreeNode {
    std::optional<Json> value;
    std::map<std::string, TreeNode> children;
    std::int64_t created = 0; // The earliest revision of any value in it.

    Json ToJson() const
    {
        if (value)
            return *value;
        if (children.empty())
            return nullptr;
        std::vector<Base::JsonMember> members;
        for (const auto& [key, child] : children)
            members.push_back({key, child.ToJson()});
        return JsonObject::FromMembers(std::move(members));
    }
};

// Rows at or below a path. SQLite compares text by bytes, and "0" follows "/".
constexpr Sql RowsAtOrBelow = "SELECT path, value, created FROM realtime_nodes"
                              " WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')";

TreeNode ReadTree(Database& db, const NodePath& path)
{
    TreeNode root;
    for (Rows rows = db.Query(RowsAtOrBelow, {path.text}); rows.Next();) {
        const std::string full = rows.Text(0);
        const std::int64_t created = rows.Integer(2);
        TreeNode* node = &root;
        for (std::size_t at = path.text.size(); at < full.size();) {
            const std::size_t end = std::min(full.find('/', at + 1), full.size());
            node = &node->children[full.substr(at + 1, end - at - 1)];
            node->created = node->created ? std::min(node->created, created) : created;
            at = end;
        }
        node->value = Json::Parse(rows.Text(1));
        node->created = created;
    }
    return root;
}

std::int64_t LatestRevision(Database& db)
{
    Rows rows = db.Query("SELECT COALESCE(MAX(revision), 0) FROM realtime_changes");
    rows.Next();
    return rows.Integer(0);
}

std::string ETagOf(const Json& value)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : value.ToString())
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return fmt::format("\"{:016x}\"", hash);
}

// Up to `most` plain values, each under its whole path.
void CollectValues(const NodePath& path, const Json& value, std::size_t most,
    std::vector<std::pair<std::string, std::string>>& into)
{
    if (value.IsObject()) {
        for (const auto& [key, child] : value.AsObject()) {
            if (!IsValidKey(key))
                throw Malformed(fmt::format("{:.64} is not a valid key", key));
            CollectValues(path.Child(key), child, most, into);
        }
    } else if (value.IsArray()) {
        for (std::size_t index = 0; index < value.AsArray().size(); ++index)
            CollectValues(path.Child(std::to_string(index)), value.AsArray()[index], most, into);
    } else if (!value.IsNull()) {
        if (into.size() == most)
            throw Malformed(fmt::format("A write has up to {} plain values", most));
        into.emplace_back(path.text, value.ToString());
    }
}

// Replaces all at and below the path, and any plain value above it, which would otherwise hide it. A value that is
// written again keeps its revision of creation, so that its parent's listeners don't take it for a new child.
void Write(Database& db, const NodePath& path, const Json& value, std::int64_t revision,
    std::size_t most = std::numeric_limits<std::size_t>::max())
{
    std::vector<std::pair<std::string, std::string>> values;
    CollectValues(path, value, most, values);

    std::map<std::string, std::int64_t> created;
    for (Rows rows = db.Query(RowsAtOrBelow, {path.text}); rows.Next();)
        created[rows.Text(0)] = rows.Integer(2);
    db.Run("DELETE FROM realtime_nodes WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')", {path.text});
    std::string ancestor;
    for (std::size_t index = 0; index + 1 < path.segments.size(); ++index) {
        ancestor += "/" + path.segments[index];
        db.Run("DELETE FROM realtime_nodes WHERE path = ?1", {ancestor});
    }
    for (const auto& [at, text] : values) {
        const auto kept = created.find(at);
        db.Run("INSERT INTO realtime_nodes (path, value, created) VALUES (?1, ?2, ?3)",
            {at, text, kept == created.end() ? revision : kept->second});
    }
    db.Run("INSERT INTO realtime_changes (revision, path) VALUES (?1, ?2)", {revision, path.text});
    db.Run("DELETE FROM realtime_changes WHERE revision <= ?1", {revision - ChangesKept});
}

Response ValueResponse(const Json& value)
{
    Response response = JsonResponse(value.ToString());
    response.headers.emplace_back("ETag", ETagOf(value));
    return response;
}

Json ParsedBody(const Call& call)
{
    return ReadInput("The value", [&] { return Json::Parse(call.request.body); });
}

std::size_t LeavesPerWrite(Call& call)
{
    return std::size_t(std::max(call.settings.Rule("RealtimeLeavesPerWrite").AsInt(), 0));
}

// Replacing or removing a node takes all below it, so no client may do it to a node that holds chats: the root,
// "Servers", a world, or a world's clan chats. The chats' paths are those of the game's settings, where "{0}" is a
// world and "{1}" a clan.
void RequireNoChatsBelow(Call& call, const NodePath& path)
{
    for (const std::string_view key : {"ClansChatRef", "GlobalChatRef"}) {
        const Json format = call.settings.Game("ChatConfiguration", key);
        if (!format.IsString())
            continue;
        std::vector<std::string_view> channel;
        for (std::string_view rest = format.AsString(); !rest.empty();) {
            const std::size_t slash = std::min(rest.find('/'), rest.size());
            channel.push_back(rest.substr(0, slash));
            rest.remove_prefix(std::min(slash + 1, rest.size()));
        }
        const bool holdsChannels = path.segments.size() < channel.size() &&
            std::ranges::equal(
                path.segments, channel | std::views::take(path.segments.size()),
                [](std::string_view segment, std::string_view part) {
                    return segment == part || (part.starts_with('{') && part.ends_with('}'));
                });
        if (holdsChannels)
            throw Malformed("A node that holds chats can't be replaced or removed");
    }
}

// A node that children are pushed to, such as a chat, keeps only the newest of them.
void TrimPushed(Call& call, const NodePath& path)
{
    const int kept = call.settings.Rule("ChannelMessagesKept").AsInt();
    Database& db = call.Db();
    // Pushed keys are "-" and 19 digits, so that they sort by age; "." follows "-".
    Rows oldest = db.Query(R"(
        SELECT DISTINCT substr(path, length(?1) + 2, 20) AS key FROM realtime_nodes
        WHERE path > ?1 || '/-' AND path < ?1 || '/.' ORDER BY key DESC LIMIT 1 OFFSET ?2)",
        {path.text, kept});
    if (oldest.Next())
        db.Run("DELETE FROM realtime_nodes WHERE path > ?1 || '/-' AND path < ?1 || '/' || ?2 || '0'",
            {path.text, oldest.Text(0)});
}

std::optional<std::int64_t> LastEventId(const Request& request)
{
    const std::string_view text = Trim(request.Header("Last-Event-ID"));
    std::int64_t revision = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), revision);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || revision < 0)
        return std::nullopt;
    return revision;
}

// Whether a write since `revision` touched the path, something below it, or something above it. When the log no
// longer reaches back that far, the answer is yes.
bool ChangedSince(Database& db, const NodePath& path, std::int64_t revision)
{
    Rows oldest = db.Query("SELECT COALESCE(MIN(revision), 0) FROM realtime_changes");
    oldest.Next();
    if (revision + 1 < oldest.Integer(0))
        return true;
    Rows rows = db.Query("SELECT 1 FROM realtime_changes WHERE revision > ?2 AND (path = ?1"
                         " OR (path > ?1 || '/' AND path < ?1 || '0') OR (?1 > path || '/' AND ?1 < path || '0'))"
                         " LIMIT 1",
        {path.text, revision});
    return rows.Next();
}

void AddEvent(std::string& stream, std::string_view name, const Json& data)
{
    stream += fmt::format("event: {}\ndata: {}\n\n", name, data.ToString());
}

// One stretch of server-sent events, which ends as soon as it has told all that is new. The client comes back after
// the retry time with the last id it saw, as any event-stream reader does, and hears only of what came later.
Response Stream(Call& call, const NodePath& path)
{
    const std::string kind = call.request.Parameter("events");
    int limit = 0;
    if (const std::string text = call.request.Parameter("limitToLast"); !text.empty()) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
        if (error != std::errc() || end != text.data() + text.size() || limit < 0)
            throw Malformed("limitToLast is a count");
    }
    const std::optional<std::int64_t> since = LastEventId(call.request);
    Database& db = call.Db();
    const std::int64_t revision = LatestRevision(db);

    std::string stream = fmt::format("retry: {}\nid: {}\n\n", RetryMilliseconds, revision);
    if (kind == "value") {
        if (!since || ChangedSince(db, path, *since))
            AddEvent(stream, "value", ReadTree(db, path).ToJson());
    } else if (kind == "child_added") {
        // Most visits find nothing new, which the log tells without reading the children.
        const TreeNode node = since && !ChangedSince(db, path, *since) ? TreeNode() : ReadTree(db, path);
        std::vector<std::pair<const std::string*, const TreeNode*>> added;
        for (const auto& [key, child] : node.children) {
            if (!since || child.created > *since)
                added.emplace_back(&key, &child);
        }
        const std::size_t skipped = since || limit == 0 ? 0 : added.size() - std::min(added.size(), std::size_t(limit));
        for (std::size_t index = skipped; index < added.size(); ++index)
            AddEvent(stream, "child_added",
                JsonObject{{"key", *added[index].first}, {"value", added[index].second->ToJson()}});
    } else {
        throw Malformed("events is value or child_added");
    }
    return {.contentType = "text/event-stream", .body = std::move(stream), .headers = {{"Cache-Control", "no-cache"}}};
}

Response Get(Call& call)
{
    const NodePath path = PathOf(call.request);
    if (call.request.Header("Accept").find("text/event-stream") != std::string_view::npos)
        return Stream(call, path);
    return ValueResponse(ReadTree(call.Db(), path).ToJson());
}

// With If-Match, only over the value whose ETag the client names; otherwise 412 with the value that is there now.
Response Put(Call& call)
{
    const NodePath path = PathOf(call.request);
    RequireNoChatsBelow(call, path);
    const Json value = ParsedBody(call);
    const std::size_t most = LeavesPerWrite(call);
    Database& db = call.Db();
    if (const std::string_view expected = Trim(call.request.Header("If-Match")); !expected.empty()) {
        const Json current = ReadTree(db, path).ToJson();
        if (expected != "*" && expected != ETagOf(current)) {
            Response conflict = ValueResponse(current);
            conflict.status = 412;
            throw Refusal{std::move(conflict)};
        }
    }
    Write(db, path, value, LatestRevision(db) + 1, most);
    return ValueResponse(ReadTree(db, path).ToJson());
}

// A new child under a key made from the revision, so that keys sort in the order they were made.
Response Post(Call& call)
{
    const NodePath path = PathOf(call.request);
    const Json value = ParsedBody(call);
    const std::size_t most = LeavesPerWrite(call);
    Database& db = call.Db();
    const std::int64_t revision = LatestRevision(db) + 1;
    std::string key = fmt::format("-{:019}", revision);
    Write(db, path.Child(key), value, revision, most);
    TrimPushed(call, path);
    return JsonResponse(JsonObject{{"name", std::move(key)}}.ToString());
}

Response Delete(Call& call)
{
    const NodePath path = PathOf(call.request);
    RequireNoChatsBelow(call, path);
    Database& db = call.Db();
    Write(db, path, nullptr, LatestRevision(db) + 1);
    return JsonResponse("null");
}

} // namespace

void RemoveRealtimeNode(Database& database, const std::vector<std::string>& keys)
{
    NodePath path;
    for (const std::string& key : keys) {
        if (!IsValidKey(key))
            return;
        path = path.Child(key);
    }
    Write(database, path, nullptr, LatestRevision(database) + 1);
}

void AddRealtimeRoutes(Routes& routes)
{
    routes.endpoints["GET " + RealtimePath + "/"] = Get;
    routes.endpoints["PUT " + RealtimePath + "/"] = Put;
    routes.endpoints["POST " + RealtimePath + "/"] = Post;
    routes.endpoints["DELETE " + RealtimePath + "/"] = Delete;
}

} // namespace Backend

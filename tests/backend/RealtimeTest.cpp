/*
 * Works with the realtime tree, a store of JSON values addressed by path, by passing requests
 * straight to the server without a socket. Call is the base for plain reads, writes and pushes,
 * while Listen reads a stretch of the event stream. The last event id that Listen keeps is what
 * links one stretch to the next: it tells the server which changes the listener has already heard
 * of.
 */
#include "backend/BackendTest.h"

namespace Backend {
namespace {

// One event as a listener receives it; the comparison lets a test match whole lists of events.
struct Event {
    std::string name;
    Base::Json data;

    bool operator==(const Event&) const = default;
};

class RealtimeTest : public BackendTest {
protected:
    // The path goes into the URL as it stands, so a test that wants a character escaped has to
    // write the escape itself.
    Response Call(std::string method, std::string_view path, std::string body = {}, Headers headers = {})
    {
        return server->Handle({.method = std::move(method),
            .url = "http://game.test/realtime/" + std::string(path) + ".json",
            .headers = std::move(headers),
            .body = std::move(body)});
    }

    // A node that does not exist is no error: it reads as null with status 200.
    Json Get(std::string_view path)
    {
        const Response response = Call("GET", path);
        EXPECT_EQ(response.status, 200) << response.body;
        return Json::Parse(response.body);
    }

    // The ASSERT leaves only this helper when a write fails; the test itself goes on and fails at
    // its next check.
    void Put(std::string_view path, std::string_view json)
    {
        const Response response = Call("PUT", path, std::string(json));
        ASSERT_EQ(response.status, 200) << response.body;
    }

    // Returns the key that the server chose for the new child.
    std::string Push(std::string_view path, std::string_view json)
    {
        const Response response = Call("POST", path, std::string(json));
        EXPECT_EQ(response.status, 200) << response.body;
        return Json::Parse(response.body).At("name").AsString();
    }

    // Compares the name exactly, case included, and gives an empty string when the header is
    // missing. Tests therefore check a tag for emptiness before they rely on it.
    static std::string HeaderOf(const Response& response, std::string_view name)
    {
        for (const auto& [header, value] : response.headers) {
            if (header == name)
                return value;
        }
        return {};
    }

    // Reads one stretch of the stream as a client that last saw `lastId` (none when empty), and moves it on.
    std::vector<Event> Listen(std::string_view path, std::string_view query, std::string& lastId)
    {
        Headers headers{{"Accept", "text/event-stream"}};
        if (!lastId.empty())
            headers.emplace_back("Last-Event-ID", lastId);
        const Response response =
            server->Handle({.url = "http://game.test/realtime/" + std::string(path) + ".json?" + std::string(query),
                .headers = std::move(headers)});
        EXPECT_EQ(response.status, 200) << response.body;
        EXPECT_EQ(response.contentType, "text/event-stream");

        std::vector<Event> events;
        // The name is kept from the event line until the data line completes the event. An id line
        // moves lastId on, so after the loop it holds the last id that was sent, or its old value
        // if none came. The numbers 4, 7 and 6 are the lengths of the prefixes.
        std::string name;
        std::istringstream lines(response.body);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("id: "))
                lastId = line.substr(4);
            else if (line.starts_with("event: "))
                name = line.substr(7);
            else if (line.starts_with("data: "))
                events.push_back({name, Json::Parse(line.substr(6))});
        }
        return events;
    }
};

TEST_F(RealtimeTest, ASetReplacesTheNodeAndIsReadFromAnyLevel)
{
    EXPECT_EQ(Get("Servers/1/PirateFlags"), nullptr);
    Put("Servers/1/PirateFlags", R"({"ann": 5, "bob": {"x": [1, "two"]}})");
    EXPECT_EQ(Get("Servers/1/PirateFlags/ann"), 5);
    // An array is stored as an object with the indexes as keys and comes back in that form.
    EXPECT_EQ(Get("Servers/1/PirateFlags/bob/x"), Json::Parse(R"({"0": 1, "1": "two"})"));
    EXPECT_EQ(Get("Servers"), Json::Parse(R"({"1": {"PirateFlags": {"ann": 5, "bob": {"x": {"0": 1, "1": "two"}}}}})"));

    Put("Servers/1/PirateFlags/bob", "7");
    // Ann held the plain value 5, which can't have children, so writing below it replaces it with
    // an object.
    Put("Servers/1/PirateFlags/ann/deeper", R"("a plain value above is replaced")");
    EXPECT_EQ(Get("Servers/1/PirateFlags"), Json::Parse(R"({"ann": {"deeper": "a plain value above is replaced"},
                                                            "bob": 7})"));
    // Writing null removes a node just as DELETE does. Once ann and bob are both gone, the empty
    // parents vanish too, and even Servers reads as null.
    Put("Servers/1/PirateFlags/ann", "null");
    EXPECT_EQ(Call("DELETE", "Servers/1/PirateFlags/bob").status, 200);
    EXPECT_EQ(Get("Servers"), nullptr);
}

TEST_F(RealtimeTest, KeysFromOutsideStayOneSegmentAndReachTheDatabaseAsText)
{
    // The quotes must arrive as part of the key and not change the statement that stores it.
    Put("users/a' OR '1'='1", "1");
    // Escaped UTF-8 is decoded, so the key reads back as été.
    Put("users/%C3%A9t%C3%A9", "2");
    EXPECT_EQ(Get("users"), Json::Parse(R"({"a' OR '1'='1": 1, "été": 2})"));

    // An escaped slash would split the segment after decoding. Dots, a dollar sign, an empty
    // segment and a zero byte are refused too, as are bytes that are not valid UTF-8: FF, a
    // sequence cut short, and an encoded surrogate.
    for (const std::string path : {"users/a%2Fb", "users/..", "users/a.b", "users/$x", "users//x", "users/a%00",
             "users/%FF", "users/a%C3", "users/%ED%A0%80"})
        EXPECT_EQ(Call("PUT", path, "3").status, 400) << path;
    // Keys inside a body obey the same rules as those in the path.
    EXPECT_EQ(Call("PUT", "users", R"({"a/b": 1})").status, 400);
    EXPECT_EQ(Call("PUT", "users", "{not json").status, 400);
    // Without the .json ending the URL does not name a node.
    EXPECT_EQ(server->Handle({.method = "PUT", .url = "/realtime/users", .body = "1"}).status, 400);
    EXPECT_EQ(Get("users"), Json::Parse(R"({"a' OR '1'='1": 1, "été": 2})"));
}

// Any client may write, so none may wipe what others wrote, nor fill the tree for everyone who reads it.
TEST_F(RealtimeTest, NoClientRemovesAboveAChannelAndAChannelKeepsItsNewest)
{
    Write("settings/ChatConfiguration.json",
        R"({"ClansChatRef": "Servers/{0}/ClanChats/{1}", "GlobalChatRef": "Servers/{0}/GlobalChat"})");
    // Small limits keep the test short: a channel holds three messages, and one write may bring at
    // most four plain values.
    Override(R"({"BackendRules": {"ChannelMessagesKept": 3, "RealtimeLeavesPerWrite": 4}})");
    Put("Servers/1/PirateFlags/ann", "5");
    // Five messages into a channel that keeps three: the first two are dropped, so the oldest left
    // has n = 3.
    for (int message = 1; message <= 5; ++message)
        Push("Servers/1/ClanChats/Owls", R"({"Message": "Hoot", "n": )" + std::to_string(message) + "}");
    const Json chat = Get("Servers/1/ClanChats/Owls");
    ASSERT_EQ(chat.AsObject().size(), 3u);
    EXPECT_EQ(chat.AsObject().begin()->value.At("n"), 3);

    // The deletions all aim above a single channel. The writes carry the five plain values 1 to 5,
    // one more than allowed, so even the paths that any client may write to are refused.
    const std::pair<std::string, std::string> refused[] = {{"DELETE", ""}, {"DELETE", "Servers/1"}, {"PUT", "Servers"},
        {"PUT", "Servers/1/ClanChats"}, {"PUT", "Servers/1/PirateFlags/ann"}, {"POST", "Servers/1/ClanChats/Owls"},
        {"DELETE", "Servers/1/ClanChats"}};
    for (const auto& [method, path] : refused) {
        const Response response = Call(method, path, method == "DELETE" ? "" : "[1, 2, 3, {\"a\": 4, \"b\": 5}]");
        EXPECT_EQ(response.status, 400) << method << " " << path;
        EXPECT_NE(response.body, "");
    }
    EXPECT_EQ(Get("Servers/1/PirateFlags/ann"), 5);
    EXPECT_EQ(Get("Servers/1/ClanChats/Owls"), chat);

    // A channel itself may be removed, unlike what lies above it.
    EXPECT_EQ(Call("DELETE", "Servers/1/ClanChats/Owls").status, 200);
    EXPECT_EQ(Get("Servers/1/ClanChats"), nullptr);
    Put("Servers/1/PirateFlags", R"({"ann": 6})");
    EXPECT_EQ(Get("Servers/1/PirateFlags/ann"), 6) << "flags hold no chat";
}

TEST_F(RealtimeTest, PushedKeysSortInTheOrderTheyWereMade)
{
    std::vector<std::string> keys;
    // Pushed in quick succession, so the keys can't count on the clock having moved between two of
    // them.
    for (int message = 0; message < 12; ++message)
        keys.push_back(Push("chat", Json(fmt::format("message {}", message)).ToString()));
    EXPECT_TRUE(std::ranges::is_sorted(keys));
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    EXPECT_EQ(Get("chat/" + keys[3]), "message 3");
}

TEST_F(RealtimeTest, AChildListenerHearsTheLastFewThenOnlyWhatIsNew)
{
    std::vector<std::string> keys;
    for (int message = 0; message < 5; ++message)
        keys.push_back(Push("chat", Json(message).ToString()));

    std::string lastId;
    // Of five messages the new listener gets the last three, oldest first, and lastId moves past
    // them all.
    EXPECT_THAT(Listen("chat", "events=child_added&limitToLast=3", lastId),
        testing::ElementsAre(Event{"child_added", JsonObject{{"key", keys[2]}, {"value", 2}}},
            Event{"child_added", JsonObject{{"key", keys[3]}, {"value", 3}}},
            Event{"child_added", JsonObject{{"key", keys[4]}, {"value", 4}}}));
    // Nothing was written since, so the same question now brings nothing.
    EXPECT_THAT(Listen("chat", "events=child_added&limitToLast=3", lastId), testing::IsEmpty());

    // A change of a child that was there is no new child. While the listener was away, four came: it hears of each.
    Put("chat/" + keys[0], "10");
    for (int message = 5; message < 9; ++message)
        keys.push_back(Push("chat", Json(message).ToString()));
    // A write outside the listener's node must not show up among its events.
    Put("elsewhere", "1");
    const std::vector<Event> missed = Listen("chat", "events=child_added&limitToLast=3", lastId);
    // Four events although the limit is three: limitToLast bounds only what a new listener is
    // given, not what a returning one has missed.
    ASSERT_EQ(missed.size(), 4);
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(missed[index].data.At("key").AsString(), keys[5 + index]);
}

TEST_F(RealtimeTest, AValueListenerHearsOfChangesAtAboveAndBelowItsNode)
{
    std::string lastId;
    // A new listener first hears the current value, which is null for a missing node.
    EXPECT_THAT(Listen("Servers/1/PirateFlags", "events=value", lastId), testing::ElementsAre(Event{"value", nullptr}));
    // In turn below, at and above the node that is listened to.
    const std::string_view changes[] = {
        R"(Servers/1/PirateFlags/ann)",
        R"(Servers/1/PirateFlags)",
        R"(Servers)",
    };
    for (const std::string_view change : changes) {
        // The neighbouring world's flags change first, and that must stay silent for world 1.
        Put("Servers/2/PirateFlags/ann", "1");
        EXPECT_THAT(Listen("Servers/1/PirateFlags", "events=value", lastId), testing::IsEmpty());
        // The last round replaces the whole of Servers by an object without a world 1, so the
        // event then carries null. The check compares with a fresh read for that reason.
        Put(change, R"({"ann": 4})");
        const std::vector<Event> events = Listen("Servers/1/PirateFlags", "events=value", lastId);
        ASSERT_EQ(events.size(), 1) << change;
        EXPECT_EQ(events[0].data, Get("Servers/1/PirateFlags"));
    }

    // An id that the server can't place is a new listener.
    std::string unknown = "soon";
    EXPECT_EQ(Listen("Servers/1/PirateFlags", "events=value", unknown).size(), 1);
    // An unknown kind of event and a negative limit are refused before any stream begins.
    for (const std::string query : {"events=sideways", "events=child_added&limitToLast=-1"}) {
        const Response response =
            server->Handle({.url = "/realtime/Servers.json?" + query, .headers = {{"Accept", "text/event-stream"}}});
        EXPECT_EQ(response.status, 400) << query;
    }
}

TEST_F(RealtimeTest, AConditionalWriteOverAChangedValueIsRefusedWithTheNewOne)
{
    Put("flags/ann", "300");
    const Response read = Call("GET", "flags/ann");
    // The tag stands for the value 300 as this reader saw it.
    const std::string seen = HeaderOf(read, "ETag");
    ASSERT_FALSE(seen.empty());

    Put("flags/ann", "250");
    const Response conflict = Call("PUT", "flags/ann", "0", {{"If-Match", seen}});
    EXPECT_EQ(conflict.status, 412);
    EXPECT_EQ(Json::Parse(conflict.body), 250);
    EXPECT_EQ(Get("flags/ann"), 250);

    // The refusal brings the tag of the new value, so the second try can go out at once and is
    // accepted.
    const std::string now = HeaderOf(conflict, "ETag");
    EXPECT_NE(now, seen);
    EXPECT_EQ(Call("PUT", "flags/ann", "50", {{"If-Match", now}}).status, 200);
    EXPECT_EQ(Get("flags/ann"), 50);

    // A missing node has an ETag too, so that the first write can be conditional.
    const std::string missing = HeaderOf(Call("GET", "flags/bob"), "ETag");
    EXPECT_EQ(Call("PUT", "flags/bob", "1", {{"If-Match", missing}}).status, 200);
    // The node exists now, so the tag of its absence no longer fits and the second write is
    // refused.
    EXPECT_EQ(Call("PUT", "flags/bob", "2", {{"If-Match", missing}}).status, 412);
}

TEST_F(RealtimeTest, TheTreeOutlivesARestartAndListenersCatchUp)
{
    std::string lastId;
    Push("chat", R"("before")");
    EXPECT_EQ(Listen("chat", "events=child_added", lastId).size(), 1);
    Restart();
    const std::string key = Push("chat", R"("after")");
    // The id was handed out before the restart and must still be understood after it: only the
    // later message comes, neither repeated nor lost.
    EXPECT_THAT(Listen("chat", "events=child_added", lastId),
        testing::ElementsAre(Event{"child_added", JsonObject{{"key", key}, {"value", "after"}}}));
}

TEST_F(RealtimeTest, TheConfigurationLeadsToTheDatabase)
{
    // The address that clients are given is the one under which Call reaches the tree.
    EXPECT_EQ(Ask("GetGameConfiguration").At("FirebaseConfiguration").At("DatabaseUrl"), "http://game.test/realtime");
}

} // namespace
} // namespace Backend

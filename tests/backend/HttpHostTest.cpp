/*
 * Puts the backend behind real sockets, either as an HttpHost inside the test process or as the
 * separate server program started through a shell, and talks to it with httplib clients and raw
 * sockets. The in-process tests wrap the fixture's server in a host on a port of its own. The
 * tests of the program first reset the fixture's server, let the program work on the same data
 * folder, stop it with a signal, and call Restart before they read back what was kept. The last
 * test parses listen addresses and needs no host.
 */
#include "backend/HttpHost.h"

#include "backend/BackendTest.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace Backend {
namespace {

class HttpHostTest : public BackendTest {
protected:
    // The result is empty when no HTTP answer came at all, which is different from an answer with
    // an error status, so some tests check the result itself and others its status.
    static httplib::Result Send(httplib::Client& client, std::string_view key, JsonObject value = {})
    {
        return client.Post("/app/request", Envelope(key, std::move(value)), "application/json");
    }
};

// The egg-duels-server program, on a free port.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& dataFolder)
    {
        // The shell prints its own process id and is then replaced by the server through exec,
        // which keeps that id. The number read first is therefore the one to signal. Port 0 lets
        // the system choose a free port, which the program then reports.
        const std::string command = "echo $$; exec '" EGG_SERVER "' --listen 127.0.0.1:0 --data '" + dataFolder + "'";
        _output = popen(command.c_str(), "r");
        char address[100] = {};
        // Reading blocks until the program prints its address, so a constructed object has a
        // listening server. If the program ends before that, the stream ends and fewer than two
        // values are read. The space in the format also matches the line break after the id, and
        // 99 characters leave room for the closing zero.
        if (fscanf(_output, "%d Listening on %99s", &_id, address) != 2)
            throw std::runtime_error("The server did not start.");
        url = address;
    }

    // Returns the status as waitpid gives it.
    int Stop(int signal)
    {
        // The signal goes first because pclose waits for the process to end. Exchanging the
        // pointer for null keeps the destructor from stopping the same process twice.
        kill(_id, signal);
        return pclose(std::exchange(_output, nullptr));
    }

    // Covers a test that leaves early, such as after a failed ASSERT, so that the program does not
    // outlive it.
    ~ServerProcess()
    {
        if (_output)
            Stop(SIGKILL);
    }

    std::string url;

private:
    // Null once Stop has run.
    FILE* _output = nullptr;
    int _id = 0;
};

TEST_F(HttpHostTest, TheRealtimeDatabaseSendsItsETagsAndEventsOverTheWire)
{
    const HttpHost host(*server);
    httplib::Client client(host.Url());
    ASSERT_EQ(client.Put("/realtime/flags/ann.json", "300", "application/json")->status, 200);
    const auto read = client.Get("/realtime/flags/ann.json");
    const std::string etag = read->get_header_value("ETag");
    EXPECT_FALSE(etag.empty());

    ASSERT_EQ(client.Put("/realtime/flags/ann.json", "250", "application/json")->status, 200);
    // The tag is from the time when the value was 300, and 250 has replaced it since. The write of
    // 0 is refused with 412, and the refusal brings the current value and its tag, so a client can
    // try again without another read.
    const auto conflict = client.Put("/realtime/flags/ann.json", {{"If-Match", etag}}, "0", "application/json");
    EXPECT_EQ(conflict->status, 412);
    EXPECT_EQ(conflict->body, "250");
    EXPECT_NE(conflict->get_header_value("ETag"), etag);

    // Get returns only when the response is complete, so the server has to end this stretch of the
    // stream by itself.
    const auto stream = client.Get("/realtime/flags.json?events=value", {{"Accept", "text/event-stream"}});
    EXPECT_EQ(stream->get_header_value("Content-Type"), "text/event-stream");
    EXPECT_THAT(stream->body, testing::HasSubstr("event: value\ndata: {\"ann\":250}\n\n"));
}

TEST_F(HttpHostTest, HandsOutTheAddressThatTheClientUsed)
{
    const HttpHost host(*server);
    httplib::Client client(host.Url());
    // Replaces the Host header that httplib would take from the URL. The connection still goes to
    // the host's own address, yet the configuration must name eggs.lan:81.
    client.set_default_headers({{"Host", "eggs.lan:81"}});
    const auto answer = Send(client, "GetGameConfiguration");
    ASSERT_TRUE(answer);
    EXPECT_EQ(Json::Parse(answer->body)["WorldTimeConfiguration"]["WorldTimeApiURL"], "http://eggs.lan:81/time");

    // Without this the client would escape the percent signs again. The server must decode exactly
    // once: %26 gives &, %25 gives % and %3F gives ?, so %2525 ends as %25 and not as a lone
    // percent sign. The decoded & must not split the query either.
    client.set_url_encode(false);
    EXPECT_EQ(client.Get("/service/json?text=a%26b%2525%3F")->body, R"({"result":"a&b%25?"})");

    // The first host is still alive and holds this port, so a second one can't bind it.
    const int port = std::stoi(host.Url().substr(host.Url().rfind(':') + 1));
    EXPECT_THROW(HttpHost(*server, "127.0.0.1", port), std::runtime_error);
}

TEST_F(HttpHostTest, RefusesALargeBodyHoweverItIsPackedAndCarriesOn)
{
    const HttpHost host(*server);
    httplib::Client client(host.Url());
    client.set_keep_alive(true);
    for (const bool compressed : {false, true}) {
        client.set_compress(compressed);
        // The ballast alone has MaxBodySize characters, so the envelope around it takes the body
        // over the limit. A long run of one letter packs into very little, so in the compressed
        // round the limit has to be applied to the unpacked size.
        EXPECT_EQ(Send(client, "GetGameConfiguration", {{"Ballast", std::string(MaxBodySize, 'x')}})->status, 413);
        // The same client asks again right after the refusal, which must not spoil what follows.
        EXPECT_EQ(Send(client, "GetGameConfiguration")->status, 200);
    }
}

// Each holds its connection for as long as the server lets it.
TEST_F(HttpHostTest, DrippingAndIdleConnectionsHoldUpNobody)
{
    const HttpHost host(*server);
    const auto port = std::uint16_t(std::stoi(host.Url().substr(host.Url().rfind(':') + 1)));
    // Opens a loopback connection that the test must close itself. The receive timeout turns a
    // connection that the server never closes into a failed recv after ten seconds, instead of a
    // test that hangs.
    const auto connectRaw = [&] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        return socket;
    };
    // These 70 each begin a request that never becomes complete; the 200 below send nothing at
    // all.
    std::vector<int> dripping(70);
    std::vector<int> idle(200);
    std::ranges::generate(dripping, connectRaw);
    std::ranges::generate(idle, connectRaw);
    std::jthread drip([&](std::stop_token stop) {
        for (int second = 0; second < 12 && !stop.stop_requested(); ++second) {
            // A row of P never ends a request line. MSG_NOSIGNAL matters once the server has
            // closed a connection: a plain send would then raise SIGPIPE and end the test program.
            for (const int socket : dripping)
                send(socket, "P", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });

    httplib::Client client(host.Url());
    // Short enough that the request fails if it has to wait for the 270 other connections to go
    // away.
    client.set_read_timeout(3);
    EXPECT_TRUE(Send(client, "GetGameConfiguration"));

    // Closed a few seconds after the first byte, though a byte came every second.
    // A byte that came after the last read makes the close a reset.
    for (const int socket : dripping) {
        char byte = 0;
        // Zero is an orderly close and ECONNRESET a reset. When the timeout runs out, recv fails
        // with another error, which counts as still open.
        const ssize_t received = recv(socket, &byte, 1, 0);
        EXPECT_TRUE(received == 0 || (received < 0 && errno == ECONNRESET)) << "still open";
    }
    drip.request_stop();
    for (const int socket : dripping)
        close(socket);
    for (const int socket : idle)
        close(socket);
}

TEST_F(HttpHostTest, ClientsSideBySideLoseNoScore)
{
    const Account ann = Join("ann");
    const JsonObject request{{"Server", 1}, {"UserId", ann.id}, {"EventName", "Arena"}, {"Amount", 1},
        {"FullResponse", false}};
    const HttpHost host(*server);
    std::vector<std::jthread> players;
    for (int player = 0; player < 8; ++player) {
        players.emplace_back([&] {
            httplib::Client client(host.Url());
            for (int post = 0; post < 10; ++post)
                Send(client, "AddLiveOpCurrency", request);
        });
    }
    // Destroying a jthread joins it, so each of the 80 posts is over before the score is read: 8
    // players with 10 posts of 1 each.
    players.clear();
    EXPECT_EQ(Ask("GetLiveOpCurrency", request).At("value"), 80);
}

TEST_F(HttpHostTest, TheProgramKeepsAnAnsweredSaveWhenKilledAndStopsCleanlyWhenAsked)
{
    const Account ann = Join("ann");
    Json record = Load(ann);
    // The fixture's server lets go of the data folder before the program opens it. The loop does
    // the same at the end of each round.
    server.reset();

    for (const int signal : {SIGKILL, SIGTERM}) {
        ServerProcess process(folder / "data");
        httplib::Client client(process.url);
        client.set_keep_alive(true);
        // The signal's number serves as the level, so the two rounds save different records and
        // the second can't pass on what the first one left.
        record["LevelNamespace"]["Level"] = signal;
        ASSERT_TRUE(Send(client, "SavePlayerData", {{"PlayerData", record.ToString()}}));
        // A status of zero means that the program ended by itself with exit code 0. A process
        // ended by SIGKILL gives another status, so only the round with SIGTERM may see zero.
        EXPECT_EQ(process.Stop(signal) == 0, signal == SIGTERM);

        Restart();
        EXPECT_EQ(Load(ann), record);
        server.reset();
    }
}

// Saves that are answered together are written together, so a kill must find each one that was answered.
TEST_F(HttpHostTest, EveryAnsweredSaveOfManyClientsOutlivesAKill)
{
    std::vector<Account> accounts;
    std::vector<Json> records;
    for (int client = 0; client < 8; ++client) {
        accounts.push_back(Join("client " + std::to_string(client)));
        records.push_back(Load(accounts.back()));
    }
    server.reset();

    ServerProcess process(folder / "data");
    // For each client, the highest level whose save was answered with 200. Its own thread writes
    // it while the main thread reads it, hence the atomics; they start at 0.
    std::vector<std::atomic<int>> answered(accounts.size());
    std::atomic<bool> killed = false;
    std::vector<std::jthread> clients;
    for (std::size_t client = 0; client < accounts.size(); ++client) {
        clients.emplace_back([&, client] {
            httplib::Client http(process.url);
            http.set_keep_alive(true);
            Json record = records[client];
            // Levels rise by one with each save, so the stored level tells how far a client's
            // saves got.
            for (int level = 1; !killed; ++level) {
                record["LevelNamespace"]["Level"] = level;
                const auto answer = Send(http, "SavePlayerData", {{"PlayerData", record.ToString()}});
                if (!answer || answer->status != 200 || killed)
                    return;
                answered[client] = level;
            }
        });
    }
    // Waits until each client has 20 answered saves, so that the kill strikes in the middle of
    // steady writing.
    while (std::ranges::any_of(answered, [](const std::atomic<int>& level) { return level < 20; }))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // What was answered before the kill is the least that must be there.
    std::vector<int> least;
    for (const std::atomic<int>& level : answered)
        least.push_back(level);
    process.Stop(SIGKILL);
    killed = true;
    // Joins the clients, whose requests fail now that the program is gone.
    clients.clear();

    Restart();
    // A higher level is fine: a save may have been written, or even answered, after the levels
    // were copied. With 23 in the copy, a stored 24 passes and a stored 22 fails.
    for (std::size_t client = 0; client < accounts.size(); ++client)
        EXPECT_GE(Load(accounts[client]).At("LevelNamespace").At("Level").AsInt(), least[client]) << client;
}

TEST(ListenAddress, ReadsAHostAndAPortAndRefusesTheRest)
{
    const struct {
        const char* text;
        const char* host;
        // The last colon separates the port, so ::1:80 is host ::1 and port 80. Brackets around a
        // host are dropped, port 0 is accepted, and leading zeros don't change the number.
        int port;
    } good[] = {{"127.0.0.1:8642", "127.0.0.1", 8642}, {"0.0.0.0:0", "0.0.0.0", 0}, {"[::1]:65535", "::1", 65535},
        {"::1:80", "::1", 80}, {"localhost:00080", "localhost", 80}};
    for (const auto& [text, host, port] : good) {
        const ListenAddress address = ListenAddress::Parse(text);
        EXPECT_EQ(address.host, host) << text;
        EXPECT_EQ(address.port, port) << text;
    }
    // A missing host or port, a port above 65535, a sign, trailing letters and stray brackets are
    // all refused with an exception.
    for (const char* text : {"", "8642", ":8642", "[]:8642", "host:", "host:65536", "host:123456", "host:-1", "host:+1",
             "host:80x", "ho[st:80", "[[::1]]:80", "host 80"})
        EXPECT_THROW(ListenAddress::Parse(text), std::runtime_error) << text;
}

} // namespace
} // namespace Backend

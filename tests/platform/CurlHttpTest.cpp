/*
 * Runs the curl client against a real server on the loopback address, which listens on a thread of
 * its own. Send only queues a request; callbacks run on the test's thread inside Poll, so the
 * tests keep polling until an answer or a flag arrives. The silent route holds its handler on a
 * shared future, which lets a test keep a request open for as long as it needs. That future has to
 * be released before the server can shut down.
 */
#include "platform/desktop/CurlHttp.h"

#include "platform/ScopedVariable.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace Platform {
namespace {

using namespace std::chrono_literals;

class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest()
    {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // Curl may send an Expect header with a large body and wait for the server's leave
            // before posting it. The reply reports whether it did.
            response.set_header("Asked-Leave", request.has_header("Expect") ? "yes" : "no");
            response.set_content(request.body, request.get_header_value("Content-Type"));
        });
        server.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.body = "why";
        });
        server.Get("/moved", [](const httplib::Request& request, httplib::Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server.Get("/silent", [this](const httplib::Request&, httplib::Response&) {
            // The flag tells the test that the request has reached the server; the handler then
            // blocks until the promise is fulfilled.
            stalling = true;
            released.wait();
        });
        // One request per connection, so that no server thread is left waiting on an idle one.
        server.set_keep_alive_max_count(1);
        // The system picks the port. Binding happens before the thread starts, so the address is
        // known at once.
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        // The server has to be running before a test can finish, because stop in the destructor
        // acts on a running server.
        PollUntil([this] { return server.is_running(); });
    }

    ~CurlHttpTest() override
    {
        // The release comes first: a handler still blocked on the silent route would otherwise
        // keep the server thread from ending and the join from returning.
        release.set_value();
        server.stop();
        serving.join();
    }

    void PollUntil(const std::function<bool()>& done)
    {
        for (int polls = 0; !done(); ++polls) {
            // Gives up after 30,000 polls, at least 30 seconds. The assertion only leaves this
            // method, so a caller goes on after a failure; in Fetch the missing answer then throws
            // from value().
            ASSERT_LT(polls, 30'000);
            http.Poll();
            std::this_thread::sleep_for(1ms);
        }
    }

    HttpResponse Fetch(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        http.Send(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
        EXPECT_FALSE(answer) << "answered from inside Send";
        PollUntil([&] { return answer.has_value(); });
        return answer.value();
    }

    httplib::Server server;
    std::thread serving;
    std::atomic<bool> stalling = false;
    std::promise<void> release;
    // Shared, because several handlers may wait on it at once. It is declared after the promise
    // because members are initialised in that order.
    std::shared_future<void> released = release.get_future();
    std::string url;
    CurlHttp http;
};

TEST_F(CurlHttpTest, PostsALargeBodyAtOnceAndPastAnyProxy)
{
    // Nothing is expected to answer on that port, so a client that obeyed the proxy variable would
    // fail. The second variable replaces any inherited exceptions that might have spared the
    // loopback address.
    const ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
    const ScopedVariable exceptions("no_proxy", "nowhere.invalid");
    std::string body(2'000'000, 'e');
    // A zero byte near the front would cut the body to five characters if it were handled as a C
    // string anywhere on the way.
    body[5] = '\0';

    const HttpResponse response = Fetch({"POST", url + "/echo", {{"Content-Type", "application/json"}}, body});

    EXPECT_EQ(response.outcome, HttpOutcome::Success) << response.error;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of two million
    // characters.
    EXPECT_TRUE(response.body == body);
    EXPECT_THAT(response.headers, testing::Contains(testing::Pair("Content-Type", "application/json")));
    EXPECT_THAT(response.headers, testing::Contains(testing::Pair("Asked-Leave", "no")));
}

TEST_F(CurlHttpTest, TellsTheOutcomesApart)
{
    // A reply from the server keeps its status and body even when it is an error, as with 400 and
    // 503. Status 0 means that no usable reply came: a refused connection, a timeout, a scheme
    // other than HTTP whether asked for directly or reached by a redirect, or a header value with
    // a line break in it.
    const struct {
        HttpRequest request;
        HttpOutcome outcome;
        int status;
    } cases[] = {
        {{.url = url + "/status/200"}, HttpOutcome::Success, 200},
        {{.url = url + "/moved?to=/status/201"}, HttpOutcome::Success, 201},
        {{.url = url + "/status/400"}, HttpOutcome::ProtocolError, 400},
        {{.url = url + "/status/503"}, HttpOutcome::ProtocolError, 503},
        {{.url = "http://127.0.0.1:1/"}, HttpOutcome::ConnectionError, 0},
        {{.url = url + "/silent", .timeoutSeconds = 0.05}, HttpOutcome::ConnectionError, 0},
        {{.url = "file:///etc/passwd"}, HttpOutcome::ConnectionError, 0},
        {{.url = url + "/moved?to=file:///etc/passwd"}, HttpOutcome::ConnectionError, 0},
        {{.url = url + "/status/200", .headers = {{"A", "b\r\nC: d"}}}, HttpOutcome::ConnectionError, 0},
    };
    for (const auto& [request, outcome, status] : cases) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.outcome, outcome);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, status ? "why" : "");
        EXPECT_EQ(response.error.empty(), outcome == HttpOutcome::Success);
    }
}

TEST_F(CurlHttpTest, AnAbortedRequestNeverAnswers)
{
    const auto never = [](HttpResponse) { ADD_FAILURE() << "an aborted request answered"; };
    const HttpRequestId underWay = http.Send({.url = url + "/silent"}, never);
    // Waiting for the flag makes sure that the abort hits a request already being served and not
    // one still in the queue.
    PollUntil([this] { return stalling.load(); });
    http.Abort(underWay);
    // Frees the blocked handler and leaves a fresh promise behind. Without the exchange the
    // destructor would fulfil the same promise twice, which throws.
    std::exchange(release, {}).set_value();

    // Both end in the same Poll, and the first one's callback aborts the second.
    HttpRequestId second{};
    bool followUpAnswered = false;
    // The callback reads the second id by reference, because that request is sent only afterwards.
    // It also sends a new request from inside Poll, whose answer ends the test.
    http.Send({.url = "refused"}, [&](HttpResponse) {
        http.Abort(second);
        http.Send({.url = url + "/status/200"}, [&](HttpResponse) { followUpAnswered = true; });
    });
    second = http.Send({.url = "refused"}, never);
    PollUntil([&] { return followUpAnswered; });
}

} // namespace
} // namespace Platform

/*
 * Runs an HTTP service against a scripted backend on simulated time. Answer installs the replies
 * as the platform's handler, a test starts a post and moves the clock with Pass or Step, then
 * checks the task's result against the requests recorded by the platform. The waits differ by
 * cause: 3 seconds after a failed attempt, 5 after an answer that can't be used, so the lengths
 * passed to Pass sit just before or after those moments.
 */
#include "framework/http/KGHttpService.h"

#include "framework/logging/KGLogService.h"
#include "support/RuntimeTest.h"

#include <deque>

using testing::HasSubstr;
using testing::SizeIs;

namespace {

using Reply = Platform::HttpReply;

struct Mail {
    std::string MailId;

    RECORD(Mail, FIELD(MailId));
};
using DeleteMailRequest = KGHttpRequest<RequestID::DeleteMail, Mail>;

struct KGHttpServiceTest : RuntimeTest {
    // Gives the replies in turn, and the last one from then on.
    void Answer(std::deque<Reply> replies)
    {
        // The lambda owns its copy of the replies and is mutable, so the script advances with the
        // requests. The last reply is never popped, which keeps front() valid; the list must
        // therefore start with at least one reply. A second Answer replaces the script from its
        // beginning.
        platform.http.handler = [replies](const Platform::HttpRequest&) mutable {
            const Reply reply = replies.front();
            if (replies.size() > 1)
                replies.pop_front();
            return reply;
        };
    }

    // Declared before the service, which is constructed with a reference to it.
    KGLogService log;
    KGHttpService http{log, "http://backend.test/"};
    const DeleteMailRequest request{{.MailId = "m1"}};
    // A reference to the live list, so it shows requests made after this point and also empties
    // when a test clears the list.
    const std::vector<Platform::HttpRequest>& sent = platform.http.requests;
};

TEST_F(KGHttpServiceTest, ARequestTravelsInTheEnvelopeOnceThereIsANetwork)
{
    Answer({Reply::Ok("Success")});
    platform.device.version = "1.2";
    platform.http.SetReachable(false);
    const Task<PostResult> post = http.Post(request);
    // A minute without a network sends nothing, and the result below still counts 0 failures.
    Pass(60);
    EXPECT_THAT(sent, SizeIs(0));

    platform.http.SetReachable(true);
    Step(2);
    EXPECT_EQ(post.Result(), (PostResult{true, 0, "Success"}));
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, "http://backend.test/app/request");
    EXPECT_EQ(sent[0].headers, (Platform::HttpHeaders{{"Content-Type", "application/json"}}));
    // The key is the request's id, and the mail's own fields come first in the value, followed by
    // the device's. The version 1.2 gains a "v".
    EXPECT_EQ(sent[0].body,
        R"({"key": "DeleteMail", "value": {"MailId":"m1","DeviceIdentifier":"headless-device",)"
        R"("Platform":"Android","ClientVersion":"v1.2","Profile":"Production"}})");
}

TEST_F(KGHttpServiceTest, FailedAttemptsAreMadeAgainThreeSecondsApart)
{
    Answer({Reply::Answer(500, ""), Reply::Fail(), Reply::Answer(404, ""), Reply::Ok("fine")});
    const Task<PostResult> post = http.Post(request);
    // Attempts fall at 0, 3, 6 and 9 seconds. The fourth one succeeds, so at 9 seconds the post is
    // still just short of done, and the result carries the 3 failures before it.
    Pass(9);
    EXPECT_FALSE(post.IsDone());
    Pass(0.2);
    EXPECT_EQ(post.Result(), (PostResult{true, 3, "fine"}));
}

TEST_F(KGHttpServiceTest, TheNinthFailureIsFinalAndTheConsoleNamesTheAddressOnce)
{
    Answer({Reply::Fail("refused")});
    const Task<PostResult> post = http.Post(request);
    // Nine attempts have eight waits of 3 seconds between them, 24 in all, so a tenth would show
    // well within the minute.
    Pass(60);
    EXPECT_EQ(post.Result(), (PostResult{false, 9, "refused"}));
    EXPECT_THAT(sent, SizeIs(9));
    EXPECT_THAT(platform.console.LinesAt(Platform::Console::Level::Warning),
        testing::ElementsAre(HasSubstr("can't be reached at http://backend.test")));
}

TEST_F(KGHttpServiceTest, AnAttemptThatTimesOutIsDroppedAndNotCounted)
{
    // The first answer would need 25 seconds. By 21 a second request is out and only one is
    // pending, so the first was dropped and not left running beside it.
    Answer({Reply::Ok("late").After(25), Reply::Stall(), Reply::Ok("fine")});
    const Task<PostResult> post = http.Post(request);
    Pass(21);
    EXPECT_THAT(sent, SizeIs(2));
    EXPECT_EQ(platform.http.PendingCount(), 1);
    Pass(20);
    EXPECT_EQ(post.Result(), (PostResult{true, 0, "fine"}));
}

TEST_F(KGHttpServiceTest, AnAnswerThatIsUnreadableOrTurnedDownIsAskedForAgainAfterFiveSeconds)
{
    Answer({Reply::Ok("<html>"), Reply::Ok("{}"), Reply::Ok(R"({"MailId": "m2"})")});
    // The first answer can't be parsed. The second parses, but leaves MailId empty and is turned
    // down by the predicate. Two waits of 5 seconds put the third request at 10.
    const Task<Mail> post = http.PostUntilRead<Mail>(request, [](const Mail& mail) { return !mail.MailId.empty(); });
    Pass(10);
    EXPECT_FALSE(post.IsDone());
    Pass(0.2);
    EXPECT_EQ(post.Result().MailId, "m2");
}

TEST_F(KGHttpServiceTest, RepostingOutlastsTheNineAttempts)
{
    Answer({Reply::Fail()});
    const Task<std::string> post = http.PostUntilSuccess(request);
    // The nine attempts of a single post are used up by 24 seconds. The handler is changed before
    // the tenth goes out, and that one succeeds.
    Pass(27);
    Answer({Reply::Ok("fine")});
    Pass(3);
    EXPECT_EQ(post.Result(), "fine");
    EXPECT_THAT(sent, SizeIs(10));
}

TEST_F(KGHttpServiceTest, NothingMoreIsSentForAWaiterThatIsGoneOrCancelled)
{
    // The three replies leave the post in different states: waiting for an answer, waiting to
    // retry a failure, and waiting to repeat after a refused answer.
    for (const Reply& reply : {Reply::Stall(), Reply::Fail(), Reply::Ok("")}) {
        Answer({reply});
        platform.http.requests.clear();
        const auto never = [](const std::string&) { return false; };
        CancellationSource source;
        Task<std::string> dropped = http.PostUntilAccepted(request, never);
        http.PostUntilAccepted(request, never, source.Token()).Forget();
        Pass(1);

        // Emptying the task drops the first post, and the token ends the second, which nobody
        // holds. One request from each makes the 2 expected below.
        dropped = {};
        source.Cancel();
        EXPECT_EQ(platform.http.PendingCount(), 0);
        Pass(60);
        EXPECT_THAT(sent, SizeIs(2));
    }
}

TEST_F(KGHttpServiceTest, QuittingWaitsForAPostThatIsOnItsWay)
{
    Answer({Reply::Ok("fine").After(1)});
    const Task<PostResult> post = http.Post(request);
    // No time is passed by the test itself, so the answer due in 1 second has to arrive during the
    // shutdown.
    runtime.ShutDown();
    EXPECT_TRUE(post.HasSucceeded());
}

} // namespace

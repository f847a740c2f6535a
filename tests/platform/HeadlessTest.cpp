/*
 * Checks the headless platform, in which network, files, fonts and clock can be driven from a
 * test. Replies depend on a virtual clock that moves only when advanced, and they are handed over
 * by Poll, so the order of answers can be stated exactly. The file and font tests read the real
 * assets.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;

TEST(HeadlessTest, RepliesArriveInALaterPollAndByTheVirtualClock)
{
    HeadlessPlatform platform;
    InProcessHttp& http = platform.http;
    // The address doubles as the delay in seconds, so "0", "0.0" and "0.00" are all due at once
    // but can be told apart in the log.
    http.handler = [](const HttpRequest& request) {
        return request.url == "silent" ? HttpReply::Stall() : HttpReply::Ok("fine").After(std::stod(request.url));
    };
    std::vector<std::string> log;
    const auto send = [&](std::string url) {
        return http.Send({.url = url, .timeoutSeconds = 5},
            [&log, url](HttpResponse response) { log.push_back(url + " " + response.body + response.error); });
    };
    // Advances the clock, polls once and hands back what was logged, leaving the log empty for the
    // next step.
    const auto after = [&](int seconds) {
        platform.clock.Advance(seconds * 1'000'000);
        http.Poll();
        return std::exchange(log, {});
    };

    HttpRequestId aborted{};
    // This callback logs nothing itself. It aborts a request that is due in the same Poll and
    // sends another, which has to wait for the next Poll although its delay is zero.
    http.Send({.url = "0"}, [&](HttpResponse) {
        http.Abort(aborted);
        send("0.0");
    });
    aborted = send("0.00");
    for (const char* url : {"0", "2", "9", "silent"})
        send(url);

    EXPECT_THAT(log, ElementsAre());
    EXPECT_THAT(after(0), ElementsAre("0 fine"));
    EXPECT_THAT(after(1), ElementsAre("0.0 fine"));
    EXPECT_THAT(after(3), ElementsAre("2 fine"));
    // A delay of 9 seconds is beyond the limit of 5, so that request times out just like the one
    // that is never answered.
    EXPECT_THAT(after(60), ElementsAre("9 Timed out", "silent Timed out"));
    http.SetReachable(false);
    send("0");
    EXPECT_THAT(after(0), ElementsAre("0 Could not connect"));
}

TEST(HeadlessTest, FilesComeOnlyFromTheAssetsFolder)
{
    HeadlessPlatform platform;

    EXPECT_TRUE(platform.files.Read("art/index.tsv"));
    // The path leads back to the same file as above, but it leaves the assets folder on the way
    // and is refused. A folder is not a file either.
    EXPECT_FALSE(platform.files.Read("../assets/art/index.tsv"));
    EXPECT_FALSE(platform.files.Read("art"));
    // Overriding with no content makes an existing file look missing.
    platform.files.Override("art/index.tsv", std::nullopt);
    EXPECT_FALSE(platform.files.Read("art/index.tsv"));
}

TEST(HeadlessTest, FontsKernAndFallBack)
{
    HeadlessPlatform platform;
    Fonts& fonts = platform.fonts;

    // The last argument is the next character, or 0 for none. A before V moves closer, while f
    // before i keeps its width. The star and the egg need a glyph in both fonts, and the
    // zero-width joiner takes no room.
    for (const FontId font : {FontId::Title, FontId::Body}) {
        EXPECT_LT(fonts.Advance(font, 'A', 'V'), fonts.Advance(font, 'A', 0));
        EXPECT_NEAR(fonts.Advance(font, 'f', 'i'), fonts.Advance(font, 'f', 0), 0.05);
        EXPECT_NEAR(fonts.CapHeight(font), 0.7, 0.05);
        EXPECT_GT(fonts.Advance(font, U'★', 'a'), 0.5);
        EXPECT_NEAR(fonts.Advance(font, U'🥚', 0), 1.25, 0.05);
        EXPECT_EQ(fonts.Advance(font, U'\u200D', 'a'), 0);
    }
}

} // namespace
} // namespace Platform

/*
 * Sends texts through the profanity service and checks that a text passes when the answer equals
 * it, and that a failed or unusable answer gives the default response.
 */
#include "social/profanity/ProfanityService.h"

#include "support/BackendLine.h"
#include "support/GameTest.h"

namespace {

using namespace Profanity;

class ProfanityServiceTest : public GameTest {
protected:
    ProfanityResponseData Censor(const std::string& text)
    {
        const auto task = Get<ProfanityService>().CensorProfanity(text);
        game.StepUntil([&task] { return task.IsDone(); }, 30);
        return task.Result();
    }

    BackendLine line{game};
};

TEST_F(ProfanityServiceTest, PassesOnlyWhatComesBackUnchanged)
{
    game.Start();
    Play("include common/worlds.inc");
    // The signs &, ?, +, =, # and é have a meaning of their own in a web address or need encoding
    // there, so they show whether the text survives the trip whole.
    EXPECT_EQ(Censor("ham & eggs? 1+1=2 #é"), (ProfanityResponseData{"ham & eggs? 1+1=2 #é", true}));
    EXPECT_EQ(Censor("oh shit"), (ProfanityResponseData{"oh ****", false}));

    for (const auto& reply : {Platform::HttpReply::Ok("{}"), Platform::HttpReply::Ok("<html>"),
             Platform::HttpReply::Answer(500, R"({"result": "egg"})"), Platform::HttpReply::Stall()}) {
        // The handler stays behind in the line after this pass of the loop, so it holds its own
        // copy of the reply.
        line.On("GET", [reply](const auto&) { return reply; });
        EXPECT_EQ(Censor("egg"), ProfanityResponseData());
    }
}

} // namespace

/*
 * Plays the profile pop-up and the two name pop-ups through the UI, then compares what the player
 * sees with what the record holds. Renames travel through the backend before they reach the
 * profile partition, while looks are written there directly, and both end in a save request whose
 * reason the fixture counts. Tests that concern progress and VIP set the data first and open the
 * pop-up afterwards, then read its text widgets.
 */
#include "duels/DuelsService.h"
#include "engine/widgets/Text.h"
#include "player/PlayerSignals.h"
#include "player/accounts/UserService.h"
#include "player/profile/view/EnterPlayerNamePopUp.h"
#include "player/profile/view/SelectNamePopUp.h"
#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "progression/vip/VIPNamespace.h"
#include "progression/vip/VipService.h"
#include "support/BackendLine.h"
#include "support/GameTest.h"
#include "ui/buttons/ButtonsService.h"
#include "ui/popups/PopUpService.h"
#include "ui/sprites/SpritesService.h"

namespace {

class ProfileTest : public GameTest {
protected:
    void SetUp() override
    {
        EnterHome();
        firstName = Profile().Name();
        // Only saves asked for with this reason are counted; the comparison adds 1 or 0, so other
        // save requests during a test leave the number alone.
        SignalBus::Get<DataSaveRequestSentSignal>().Subscribe(&listener,
            [this](const std::string& reason) { saves += reason == "credentials_changed"; });
    }

    void OpenProfile()
    {
        Get<ButtonsService>().GetButtonAction(ButtonID::OpenProfile)();
        // Gives the pop-up time to finish opening before a script taps inside it.
        game.Pass(0.3);
    }

    // Goes the whole way from the closed profile to the confirm tap and returns without waiting
    // for the backend, so the caller decides how long the rename may take.
    void Rename(std::string_view name)
    {
        OpenProfile();
        Play(fmt::format("tap openAvatarsSelectionPopupButton\n wait 0.3\n tap setNameButton\n type \"{}\"\n"
                         "tap confirmAvatarsSelectionPopupButton",
            name));
    }

    static ProfileNamespace& Profile() { return CurrentPartition<ProfileNamespace>(); }

    BackendLine line{game};
    Owner listener;
    std::string firstName;
    int saves = 0;
};

TEST_F(ProfileTest, ARenameIsFilteredAndOutlivesThePopUp)
{
    // Holding the reply back for 2 seconds keeps the rename unfinished while the pop-up closes,
    // which takes at most 1. The final wait of 3 lets it complete with no view left, so the work
    // must not depend on the pop-up being alive.
    line.On("GET", [this](const auto& request) { return game.Serve(request).After(2); });
    Rename("Sir shit");
    Play("tap PlayerProfilePopUp/closeButton\n gone PlayerProfilePopUp 1\n wait 3");

    // The filter masks letter by letter and keeps the rest of the name. The result has to reach
    // two places, the profile and the user's map of names by world number.
    EXPECT_EQ(Profile().Name(), "Sir ****");
    EXPECT_EQ(Get<UserService>().User().playerNameByWorldNumberMap.At(Profile().Server()), "Sir ****");
    EXPECT_EQ(saves, 1);
}

TEST_F(ProfileTest, ARefusalIsShownAndTheRestIsStillSaved)
{
    Rename("The Longest Name That Any Egg Ever Had");
    Play("until \"A name can have up to\" 1\n wait 0.5");
    EXPECT_EQ(Profile().Name(), firstName);
    // A refused name does not cancel the confirmation: the old name stays, yet the save for the
    // rest of the profile goes out once.
    EXPECT_EQ(saves, 1);
}

TEST_F(ProfileTest, AnAnswerWithoutAStatusChangesNothing)
{
    // Unlike a refusal, an answer that cannot be understood stops the confirmation, so there is
    // neither a new name nor a save.
    line.Answer("SavePlayerName", "<html>");
    Rename("Ann");
    Play("wait 1\n tap PlayerProfilePopUp/closeButton");
    EXPECT_EQ(Profile().Name(), firstName);
    EXPECT_EQ(saves, 0);
}

TEST_F(ProfileTest, ALookIsWornAtOnceAndSavedWithoutARename)
{
    // Two colours and one owned frame type give the frame list known entries to tap.
    Get<SpritesService>().Configuration.AvatarsFrameColors = {"#FF0000", "#00FF00"};
    Profile().AddAvatarFrameType(KGAvatarFrameType::Fire);
    OpenProfile();
    Play("tap openAvatarsSelectionPopupButton\n wait 0.3\n tap avatarsContainer/KGAvatarProfile#6\n"
         "tap frameSelectionButton\n tap avatarsContainer/KGAvatarProfile#2\n tap avatarsContainer/KGAvatarProfile#3");
    // Checked before the confirm tap: the avatar and frame are already in the profile by then.
    // Colour and frame type are separate values, so the profile can hold the second colour and
    // Fire together.
    EXPECT_EQ(Profile().AvatarId(), GameSprite::Avatar6);
    EXPECT_EQ(Profile().FrameId(), "#00FF00");
    EXPECT_EQ(Profile().AvatarFrameType(), KGAvatarFrameType::Fire);

    // Confirming with the name untouched saves the look and sends no name request.
    Play("tap confirmAvatarsSelectionPopupButton\n wait 0.5");
    EXPECT_EQ(saves, 1);
    EXPECT_THAT(line.Sent("SavePlayerName"), testing::IsEmpty());
}

TEST_F(ProfileTest, ProgressPastTheLastDifficultyKeepsItsName)
{
    auto& duels = Get<Duels::DuelsService>();
    const auto& settings = duels.Configuration;
    // The number of waves in the whole game. With 10 waves a stage, 5 stages and 2 difficulties it
    // would be 100, and the progress set below 113: 13 waves past the end, which reads as stage 2,
    // wave 3. The difficulty has no further entry to move to, so the last name stays.
    const int levels = settings.WavesPerStage * int(settings.Stages.size() * settings.Difficulties.size());
    duels.Data().Progression.Progress = levels + settings.WavesPerStage + 3;
    OpenProfile();
    const auto& text = dynamic_cast<Text&>(*game.GetRuntime().Root().Find("progressText"));
    EXPECT_EQ(text.GetText(), "2 ~ 3\n" + settings.Difficulties.back());
}

TEST_F(ProfileTest, TheTopVipLevelReadsAsTheEndOfTheRoad)
{
    const auto& vip = Get<VIP::VipService>();
    // At the highest level there is no next threshold to divide by, so the text is a word in place
    // of a fraction.
    CurrentPartition<VIP::VIPNamespace>().SetVIP(vip.Configuration.amountOfVIPLevels);
    OpenProfile();
    EXPECT_EQ(dynamic_cast<Text&>(*game.GetRuntime().Root().Find("vipPointsText")).GetText(), "MAX");

    CurrentPartition<VIP::VIPNamespace>().SetVIP(1);
    // The old pop-up has to be gone before the next one opens, or Find could return the text
    // widget that still shows the former level.
    Play("tap PlayerProfilePopUp/closeButton\n gone PlayerProfilePopUp 1");
    OpenProfile();
    EXPECT_EQ(dynamic_cast<Text&>(*game.GetRuntime().Root().Find("vipPointsText")).GetText(),
        fmt::format("{}/{}", vip.Data().VIPPoints(), vip.GetPointsToUpVIPLevel(1)));
}

TEST_F(ProfileTest, TheFirstNamePopUpStaysUntilANameIsAccepted)
{
    Get<PopUpService>().Open<EnterPlayerNamePopUp>();
    // The first confirm comes before anything is typed and is refused, and the pop-up must remain
    // usable for a second attempt. After "Ann" is accepted it greets the player and closes by
    // itself.
    Play(R"(
        wait 0.3
        tap EnterPlayerNamePopUp/confirmButton
        until "Name Is Already Exist!" 1
        tap playerNameInputField
        type "Ann"
        shot first-name.png
        tap EnterPlayerNamePopUp/confirmButton
        until "Welcome Ann!" 1
        gone EnterPlayerNamePopUp 2)");
    // Acceptance in this pop-up leaves the name in the profile partition as it was.
    EXPECT_EQ(Profile().Name(), firstName);
}

TEST_F(ProfileTest, TheNameChooserReleasesItsOpenerWhenItCloses)
{
    // The test keeps the arguments and so watches the same task that an opener would wait on.
    const SelectNamePopUpArgs args;
    Get<PopUpService>().Open<SelectNamePopUp>(args);
    Play("wait 0.3\n shot select-name.png\n tap okayButton");
    // Tapping okay with no name chosen neither finishes the task nor closes the pop-up. Leaving by
    // back must finish it with an empty result, otherwise the opener would wait for ever.
    EXPECT_FALSE(args.SelectNameTask.GetTask().IsDone());
    Play("back\n gone SelectNamePopUp 1");
    EXPECT_FALSE(args.SelectNameTask.GetTask().Result());
}

} // namespace

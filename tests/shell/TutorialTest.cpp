/*
 * Plays the tutorials of a new player and a few made up for the tests, and checks which one runs,
 * at which step, what its text shows and which elements are lifted above the dimmer. The fixture
 * switches tutorials on and enters the world, so the NewPlayer tutorial is already running when a
 * test begins. Tests that need another one finish it first, then start theirs through the manager,
 * a signal or the tab that triggers it. A tutorial ends by its last step, by FinishTutorial with
 * its own id, or when another is started.
 */
#include "engine/widgets/Text.h"
#include "player/accounts/UserService.h"
#include "shell/tutorials/TutorialService.h"
#include "shell/tutorials/TutorialSignals.h"
#include "shell/tutorials/view/TutorialManager.h"
#include "support/GameTest.h"

namespace {

using namespace Tutorials;

class TutorialTest : public GameTest {
protected:
    TutorialTest() : GameTest({.tutorials = true}) {}

    void SetUp() override
    {
        game.Start();
        Play("include common/worlds.inc\ninclude common/enter.inc");
    }

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }

    // Counts the entries instead of looking for one, so that a tutorial recorded twice would show
    // up as 2.
    int Shown(TutorialId id) { return int(std::ranges::count(Get<UserService>().User().alreadyShowedTutorialIds, id)); }
};

TEST_F(TutorialTest, TheFirstStepIgnoresHurriedTapsAndIsNotShownAgain)
{
    ASSERT_EQ(Manager().RunningTutorial(), TutorialId::NewPlayer);
    EXPECT_EQ(Shown(TutorialId::NewPlayer), 1) << "it counts as shown from its start";
    // This tap comes too early and is swallowed, so the step is still 1. The same tap after a
    // second's wait moves to step 2.
    Play("tap nextStepButton");
    EXPECT_EQ(Manager().CurrentStep(), 1);
    Play("wait 1\ntap nextStepButton");
    EXPECT_EQ(Manager().CurrentStep(), 2) << "later steps take taps at once";
    Play("tap nextStepButton");
    EXPECT_EQ(Manager().CurrentStep(), 3);
    Manager().FinishTutorial(TutorialId::StartBattle);
    EXPECT_EQ(Manager().RunningTutorial(), TutorialId::NewPlayer) << "another tutorial's finish changes nothing";
    // The last step waits for the Battle button, and the duel's entry ends it.
    Play("wait 0.5\nabsent tapToContinueText\ntap chatContainer");
    // A tap on the chat does not move a step that waits for its button, so the tutorial is still
    // running.
    EXPECT_EQ(Manager().RunningTutorial(), TutorialId::NewPlayer);
    Play("tap enterButton\nuntil summonButton 10");
    // The skills of the first duel are announced first: the guide waits until they have been read.
    Play("until \"New Skill Discovered!\"\nabsent TutorialManager/chatContainer\nabsent TutorialManager/dimImage");
    // The NewPlayer tutorial ended with the entry into the duel, and FirstLevel starts only after
    // the three skill pop-ups are closed, so nothing runs in between.
    EXPECT_EQ(Manager().RunningTutorial(), std::nullopt);
    Play("tap \"Awesome!\"\nwait 1\ntap \"Awesome!\"\nwait 1\ntap \"Awesome!\"\nuntil TutorialManager/chatContainer");
    EXPECT_EQ(Manager().RunningTutorial(), TutorialId::FirstLevel);
    EXPECT_EQ(Shown(TutorialId::NewPlayer), 1);

    // The shown ids survive the restart, so the home comes up without the dimmer.
    Play("restart\ninclude common/home.inc\nabsent TutorialManager/dimImage");
}

TEST_F(TutorialTest, AWaitingStepIsLeftOnlyByItsFeature)
{
    Manager().FinishTutorial(TutorialId::NewPlayer);
    // With tapToContinueActive off, a tap leaves the step as it is. Only FinishTutorial, called by
    // the feature itself, ends it.
    TutorialData data{.id = TutorialId::FarmBattle, .steps = {{.tapToContinueActive = false, .description = {"Hit!"}}}};
    Manager().StartTutorial(data, 1);
    Play("wait 0.5\nabsent tapToContinueText\ntap chatContainer");
    EXPECT_EQ(Manager().RunningTutorial(), TutorialId::FarmBattle);
    Manager().FinishTutorial(TutorialId::FarmBattle);
    Play("absent TutorialManager/dimImage");
}

TEST_F(TutorialTest, TheTextTypesItselfOutALetterAFrame)
{
    Play("wait 1\ntap nextStepButton\nwait 0.1");
    const auto& chat = dynamic_cast<const Text&>(*Manager().Find("chat"));
    // The full text is there from the start, and only the border between the colours moves: after
    // 0.1 seconds the six characters of "Eggs f" are black and the rest is still white.
    EXPECT_THAT(chat.GetText(), testing::StartsWith("<color=black>Eggs f</color><color=white>ight")) << chat.GetText();
    Play("wait 5");
    EXPECT_THAT(chat.GetText(), testing::EndsWith("when.</color><color=white>\n</color>"));
}

// The old step's typing is cut short when the step is left, so it never writes over the next one.
TEST_F(TutorialTest, ATapWhileTypingMovesOnAndTheNewTextTypesFromItsStart)
{
    Manager().FinishTutorial(TutorialId::NewPlayer);
    // Eighty letters, typed one a frame, are far from done after the short wait below, so the step
    // is left in the middle of its typing.
    const TutorialData data{.id = TutorialId::FarmBattle,
        .steps = {{.description = {std::string(80, 'a')}}, {.description = {"Bb", "Cc"}}}};
    Manager().StartTutorial(data, 1);
    Play("wait 0.05");
    const auto& chat = dynamic_cast<const Text&>(*Manager().Find("chat"));
    ASSERT_THAT(chat.GetText(), testing::HasSubstr("<color=white>aaa")) << "still typing";

    ASSERT_TRUE(Manager().MoveToNextStep(TutorialId::FarmBattle));
    // The border stands before the first letter again, and each line of the description ends with
    // a line break.
    EXPECT_EQ(chat.GetText(), "<color=black></color><color=white>Bb\nCc\n</color>");
    Play("wait 2");
    EXPECT_EQ(Manager().CurrentStep(), 2);
    // Had the old typing gone on, its letters would stand here. The last line break is never typed
    // and stays white.
    EXPECT_EQ(chat.GetText(), "<color=black>Bb\nCc</color><color=white>\n</color>");
}

TEST_F(TutorialTest, AFeatureTutorialLiftsItsElementsAndIsShownOnce)
{
    Manager().FinishTutorial(TutorialId::NewPlayer);
    Play("tap WorkshopTab\nuntil AttackTile\nwait 0.1");
    ASSERT_EQ(Manager().RunningTutorial(), TutorialId::Workshop);
    Play("wait 0.6\nshot tutorial-workshop-1.png\ntap nextStepButton\nwait 0.5");
    const Node& card = *game.GetRuntime().Root().Find("AttackTile")->Find("card");
    // The button's card is the element to click in this step, so it gets the order for click
    // targets; after the tutorial it goes back to 0.
    EXPECT_EQ(card.DrawOrder(), TutorialItem::ClickTargetOrder);
    Play("expect TutorialManager/hand\nshot tutorial-workshop-2.png");

    // The lifted button takes its tap through the dimmer.
    Play("tap AttackTile/upgradeButton\nuntil AttackTile/\"Lv. 2\"");
    Play("tap nextStepButton\nabsent TutorialManager/dimImage");
    EXPECT_EQ(card.DrawOrder(), 0);

    // Workshop is already among the shown ids, so the signal starts nothing and the count stays at
    // 1.
    SignalBus::Get<StartTutorialSignal>().Invoke(TutorialId::Workshop);
    EXPECT_FALSE(Manager().RunningTutorial());
    EXPECT_EQ(Shown(TutorialId::Workshop), 1);
}

TEST_F(TutorialTest, ASecondTutorialFinishesTheFirstAndEveryEntryHasSteps)
{
    SignalBus::Get<StartTutorialSignal>().Invoke(TutorialId::Arena);
    EXPECT_EQ(Manager().RunningTutorial(), std::nullopt) << "the first is gone at once";
    // The new tutorial does not start within the signal but a little later, so this short wait is
    // needed before it can be seen running.
    Play("wait 0.1");
    EXPECT_EQ(Manager().RunningTutorial(), TutorialId::Arena);
    EXPECT_EQ(Manager().CurrentStep(), 1);
    for (const TutorialId id : Base::ValuesOf<TutorialId>())
        EXPECT_FALSE(Get<TutorialService>().Configuration.tutorialsData.At(id).steps.empty()) << id;
}

// An element stays lifted while consecutive steps use it, and every one gets its own order back at the end.
TEST_F(TutorialTest, EachStepLiftsItsElementsAndTheLastPutsAllBack)
{
    Manager().FinishTutorial(TutorialId::NewPlayer);
    // Any order that differs from the lifted one would do, but not 0: an element put back to a
    // default instead of its own order would then go unnoticed.
    constexpr int Own = 7;
    struct Item {
        std::vector<int> steps;
        bool allSteps = false;
    };
    const Item items[] = {{{1}}, {{1, 2}}, {{2}}, {{1, 2, 3}}, {{}, true}};
    // One letter per item while steps 1, 2 and 3 show: lifted or at its own order.
    const std::string_view lifted[] = {"11011", "01111", "00011"};

    std::vector<Ref<Node>> nodes;
    for (const Item& item : items) {
        std::vector<TutorialItemStepData> steps;
        for (const int step : item.steps)
            steps.push_back({.step = step});
        nodes.emplace_back(game.GetRuntime().Root().Add(Make()
                .Apply([](Node& node) { node.SetDrawOrder(Own); })
                .WithComponent<TutorialItem>(
                    std::vector<TutorialItemData>{{TutorialId::FarmBattle, item.allSteps, std::move(steps)}})));
    }
    game.Step();
    // Gives 1 for a lifted node, 0 for one at its own order and a question mark for any other, so
    // that a wrong order can match no expected string.
    const auto shown = [&] {
        std::string letters;
        for (const Ref<Node>& node : nodes)
            letters += node->DrawOrder() == TutorialItem::LiftedOrder ? '1' : node->DrawOrder() == Own ? '0' : '?';
        return letters;
    };

    const TutorialData data{.id = TutorialId::FarmBattle,
        .steps = {{.description = {"One"}}, {.description = {"Two"}}, {.description = {"Three"}}}};
    Manager().StartTutorial(data, 1);
    for (int step = 1; step <= 3; ++step) {
        EXPECT_EQ(shown(), lifted[step - 1]) << "step " << step;
        // The move out of step 3 has no step to go to: it still returns true, ends the tutorial
        // and puts the last two items back.
        ASSERT_TRUE(Manager().MoveToNextStep(TutorialId::FarmBattle));
    }
    EXPECT_FALSE(Manager().RunningTutorial());
    EXPECT_EQ(shown(), "00000");
}

// A step without tap to continue is left only by its feature: the Battle button and the Start button.
TEST_F(TutorialTest, OnlyTheFirstDuelsButtonsAreWaitedFor)
{
    for (const auto& [id, data] : Get<TutorialService>().Configuration.tutorialsData)
        for (std::size_t step = 0; step < data.steps.size(); ++step) {
            // Only the last step of these two tutorials waits. Step counts from 0, so it is the
            // last one when step + 1 equals the size.
            const bool waits =
                (id == TutorialId::NewPlayer || id == TutorialId::StartBattle) && step + 1 == data.steps.size();
            EXPECT_EQ(data.steps[step].tapToContinueActive, !waits) << id << " step " << step + 1;
        }
}

} // namespace

/*
 * Opens the game's keyboard through the platform port, operates its dialog by script and reads the
 * outcome back from the port.
 */
#include "platform/Keyboard.h"
#include "support/GameTest.h"

using Platform::KeyboardStatus;

namespace {

using KeyboardDialogTest = GameTest;

TEST_F(KeyboardDialogTest, AnswersTheKeyboardPortWithWhatWasTypedOrWithACancel)
{
    Platform::Keyboard& keyboard = game.platform.keyboard;
    EnterHome();

    keyboard.Open({.text = "1", .type = Platform::KeyboardType::NumberPad});
    // The field starts with the given "1" and typing adds to it. The number pad drops the x, which
    // leaves "123".
    Play("until keyboardField\n type \"2x3\"\n tap keyboardDoneButton\n gone keyboardField 1");
    EXPECT_EQ(keyboard.Status(), KeyboardStatus::Done);
    EXPECT_EQ(keyboard.Text(), "123");

    keyboard.Open({.text = "Owls"});
    Play("until keyboardField\n wait 0.3\n shot keyboard.png\n back\n gone keyboardField 1");
    EXPECT_EQ(keyboard.Status(), KeyboardStatus::Cancelled);
}

} // namespace

/*
 * Checks what a log service writes to its daily files and to the console. Lines come in through
 * SendLog or ErrorSignal, and the tests read the files back from the device's data folder. Network
 * and Error lines go to their own file and to Debug as well.
 */
#include "framework/logging/KGLogService.h"

#include "support/RuntimeTest.h"

#include <filesystem>

using testing::HasSubstr;

namespace {

struct KGLogServiceTest : RuntimeTest {
    // Noon in UTC is already the next day here.
    KGLogServiceTest() { platform.clock.utcOffsetSeconds = 13 * 3600; }

    // The date in the name is the local day, which the offset of 13 hours moves one past the UTC
    // day.
    std::string PathOf(std::string_view kind) const
    {
        return fmt::format("{}/{}Logs20250605.txt", platform.device.DataFolder(), kind);
    }
    // Throws if the file is missing, so reading an empty log also proves that its file was
    // created.
    std::string Read(std::string_view kind) const { return Platform::ReadFile(PathOf(kind)).value(); }
};

TEST_F(KGLogServiceTest, EachKindGoesToItsFilesAndALaterRunAppends)
{
    // This service is gone at the end of the statement. Its line still heads the Debug file
    // afterwards, so the next service appends.
    KGLogService().SendLog(KGLogType::Network, "A", "b", "sent");

    KGLogService log;
    log.SendLog(KGLogType::Warning, "A", "b", "dropped");
    log.SendLog(KGLogType::Info, "A", "b", "dropped");
    SignalBus::Get<ErrorSignal>().Invoke({"C", "d", "broken"});
    // After this the Error line is dropped, which leaves two console lines: "sent" and "broken".
    log.Release();
    log.SendLog(KGLogType::Error, "A", "b", "too late");

    EXPECT_EQ(Read("Network"), "[Network] (A::b) - sent\n");
    EXPECT_EQ(Read("Error"), "[Error] (C::d) - broken\n");
    EXPECT_EQ(Read("Debug"), "[Debug] (A::b) - sent\n[Debug] (C::d) - broken\n");
    EXPECT_EQ(Read("Warning") + Read("Info"), "");
    EXPECT_EQ(platform.console.lines.size(), 2);
}

TEST_F(KGLogServiceTest, ASecretIsLeftOutOfFilesAndConsoleAndAShortOneOnlyWhereItStandsAlone)
{
    KGLogService log;
    // At two characters this is replaced only where it stands alone: "42" becomes ***, 142 stays.
    // The longer secret is replaced even inside account-4711x. The device's identifier is hidden
    // without being named here.
    log.Conceal("42");
    log.Conceal("account-4711");
    log.SendLog(KGLogType::Network, "A", "b",
        R"({"UserID": "42", "Level": 142, "Device": "headless-device", "Of": "account-4711x"})");
    const std::string kept = R"((A::b) - {"UserID": "***", "Level": 142, "Device": "***", "Of": "***x"})";
    EXPECT_EQ(Read("Network"), "[Network] " + kept + "\n");
    EXPECT_EQ(Read("Debug"), "[Debug] " + kept + "\n");
    EXPECT_EQ(platform.console.lines.back().text, "[Network] " + kept);
}

TEST_F(KGLogServiceTest, AFileThatCannotBeOpenedOrWrittenIsSkipped)
{
    // A directory can't be opened as a file, whereas /dev/full opens and then fails on writing.
    // Both log calls go to Debug, yet there are only two warnings, so a failing file isn't
    // reported anew for each line.
    std::filesystem::create_directory(PathOf("Network"));
    std::filesystem::create_symlink("/dev/full", PathOf("Debug"));
    KGLogService log;
    log.SendLog(KGLogType::Network, "A", "b", "sent");
    log.SendLog(KGLogType::Error, "A", "b", "broken");

    EXPECT_EQ(Read("Error"), "[Error] (A::b) - broken\n");
    EXPECT_EQ(platform.console.LinesAt(Platform::Console::Level::Warning).size(), 2);
}

TEST_F(KGLogServiceTest, ALongTextKeepsItsStartAndItsEndInWholeCharacters)
{
    // Each "é" takes two bytes, about 100,000 in all, so a cut by bytes could split one. The
    // matchers want a whole character on both sides of the bracketed note.
    std::string text = "start";
    for (int count = 0; count < 50'000; ++count)
        text += "é";
    KGLogService().SendLog(KGLogType::Error, "A", "b", text + "end");

    const std::string line = Read("Error");
    EXPECT_LT(line.size(), KGLogService::LongestText + 100);
    EXPECT_THAT(line, testing::AllOf(HasSubstr("starté"), HasSubstr("é ["), HasSubstr("] é"), HasSubstr("éend")));
}

} // namespace

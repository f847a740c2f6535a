#include "framework/logging/KGLogService.h"
#include "platform/common/FileSystem.h"
#include "player/accounts/UserService.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/saving/KGPlayerService.h"
#include "support/GameTest.h"

#include <filesystem>

namespace {

struct CredentialsTest : GameTest {
    // Every log file of the data folder and every console line, as one text.
    std::string EverythingLogged() const
    {
        std::string logged;
        for (const auto& entry : std::filesystem::directory_iterator(game.platform.device.DataFolder()))
            if (entry.path().filename().string().find("Logs") != std::string::npos)
                logged += Platform::ReadFile(entry.path().string()).value_or("");
        for (const auto& line : game.platform.console.lines)
            logged += line.text + "\n";
        return logged;
    }
};

TEST_F(CredentialsTest, NoLogFileOrConsoleLineHoldsWhatLetsOneActAsThePlayer)
{
    game.platform.console.echoFrom.reset();
    EnterHome();
    const UserData user = Get<UserService>().User();
    ASSERT_FALSE(user.id.empty());
    // A save, and an error that quotes the account, as a failing request would.
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("test");
    Get<KGLogService>().SendLog(KGLogType::Error, "Test", "Fail", "no player " + user.id, {{"json", user.id}});
    Play("wait 70");

    // The logs are long: only whether each text is there is printed.
    const std::string logged = EverythingLogged();
    const auto holds = [&logged](const std::string& text) { return logged.find(text) != std::string::npos; };
    EXPECT_TRUE(holds("SavePlayerData")) << "the requests are logged";
    EXPECT_TRUE(holds("no player ***"));
    EXPECT_TRUE(holds(user.hashUserId)) << "the public id may stay";
    const std::string device = game.platform.device.Identifier();
    for (const std::string& secret : {device, "android_guest_" + device, user.id})
        EXPECT_FALSE(holds(secret)) << secret;
}

} // namespace

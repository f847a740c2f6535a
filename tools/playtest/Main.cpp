/*
 * Reads the command line into PlayOptions, starts one game with them and runs a script of commands
 * against it. The options must be complete before the game is built from them, and the script's
 * variables before RunFile reads the script. Whatever throws on the way, from a bad option value
 * to a failing command, ends in the handler of main as one message and status 1.
 */
#include "base/DateTime.h"
#include "platform/options/CommandLine.h"
#include "playtest/Script.h"

#include <fmt/core.h>

int main(int argc, char** argv)
try {
    Playtest::PlayOptions options;
    std::string scriptPath;
    std::string startTime;
    std::string shotsFolder;
    bool verbose = false;

    Platform::CommandLine line("Plays Egg Duels from a script. See docs/playtest.md.", "playtest");
    line.Add("--data", options.platform.dataFolder, "Keep the database and preferences here").TypeName("DIR");
    line.Add("--device", options.platform.deviceId, "The device's id").TypeName("ID");
    line.Add("--server", options.serverUrl, "Use this backend, in real time").TypeName("URL");
    line.Add("--config", options.configFile, "Overrides of the settings").TypeName("FILE").ExistingFile();
    line.Add("--time", startTime, "When the virtual clock starts").TypeName("ISO");
    line.Add("--seed", options.seed, "Of everything random").TypeName("N");
    line.Add("--shots", shotsFolder, "Where screenshots with a relative name go").TypeName("DIR");
    std::vector<std::string> definitions;
    line.Add("--define", definitions, "What ${NAME} stands for in the script").TypeName("NAME=VALUE");
    line.Flag("--debug", options.debug, "Offer the debug console");
    line.Flag("--tutorials", options.tutorials, "Show the tutorials to a new account");
    bool newDevice = false;
    line.Flag("--new-device", newDevice, "Start on a device that has not accepted the terms of service yet");
    line.Flag("--window", options.window, "Draw every frame in a real window, as players see it");
    line.Flag("--verbose", verbose, "Print the whole console");
    line.Add("SCRIPT", scriptPath, "A file of commands, or - for the standard input").Required();
    // The options above are only tied to their variables; the values are there once Parse has run,
    // so nothing before this line may read them.
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;

    // Without --time, the start time that PlayOptions came with stays.
    if (!startTime.empty()) {
        const auto time = Base::DateTime::ParseIso(startTime);
        if (!time)
            throw std::runtime_error("--time takes a date and time such as 2026-03-01T12:00:00");
        options.platform.startUnixMilliseconds = time->ToUnixMilliseconds();
    }
    // Preferences are kept only when --data names a folder to keep them in.
    options.platform.persistPreferences = !options.platform.dataFolder.empty();
    // The flag is the reverse of the option: without --new-device the terms count as accepted.
    options.termsAccepted = !newDevice;

    Playtest::PlayedGame game(options);
    game.platform.http.recordRequests = false;
    game.platform.console.echoFrom = verbose ? Platform::Console::Level::Debug : Platform::Console::Level::Error;
    game.Start();

    Playtest::Script script(game);
    script.shotsFolder = shotsFolder;
    for (const std::string& definition : definitions) {
        // Splits at the first equals sign, so "A=b=c" sets A to "b=c" and "A=" sets it to nothing,
        // while "=b" has no name and is refused. A name given twice keeps its last value.
        const std::size_t equals = definition.find('=');
        if (equals == std::string::npos || equals == 0)
            throw std::runtime_error("--define takes NAME=VALUE, not " + definition);
        script.variables[definition.substr(0, equals)] = definition.substr(equals + 1);
    }
    script.RunFile(scriptPath);
    // Reached only when the whole script ran without throwing.
    script.Finish();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return 1;
}

#include "base/DateTime.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
try {
    Playtest::PlayOptions options;
    std::string scriptPath;
    std::string startTime;
    std::string shotsFolder;
    bool verbose = false;

    CLI::App app("Plays Egg Duels from a script. See docs/playtest.md.", "playtest");
    app.add_option("--data", options.platform.dataFolder, "Keep the database and preferences here")->type_name("DIR");
    app.add_option("--device", options.platform.deviceId, "The device's id")->type_name("ID");
    app.add_option("--server", options.serverUrl, "Use this backend, in real time")->type_name("URL");
    app.add_option("--config", options.configFile, "Overrides of the settings")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    app.add_option("--time", startTime, "When the virtual clock starts")->type_name("ISO");
    app.add_option("--seed", options.seed, "Of everything random")->type_name("N");
    app.add_option("--shots", shotsFolder, "Where screenshots with a relative name go")->type_name("DIR");
    std::vector<std::string> definitions;
    app.add_option("--define", definitions, "What ${NAME} stands for in the script")->type_name("NAME=VALUE");
    app.add_flag("--debug", options.debug, "Offer the debug console");
    app.add_flag("--tutorials", options.tutorials, "Show the tutorials to a new account");
    bool newDevice = false;
    app.add_flag("--new-device", newDevice, "Start on a device that has not accepted the terms of service yet");
    app.add_flag("--window", options.window, "Draw every frame in a real window, as players see it");
    app.add_flag("--verbose", verbose, "Print the whole console");
    app.add_option("SCRIPT", scriptPath, "A file of commands, or - for the standard input")->required();
    CLI11_PARSE(app, argc, argv);

    if (!startTime.empty()) {
        const auto time = Base::DateTime::ParseIso(startTime);
        if (!time)
            throw std::runtime_error("--time takes a date and time such as 2026-03-01T12:00:00");
        options.platform.startUnixMilliseconds = time->ToUnixMilliseconds();
    }
    options.platform.persistPreferences = !options.platform.dataFolder.empty();
    options.termsAccepted = !newDevice;

    Playtest::PlayedGame game(options);
    game.platform.http.recordRequests = false;
    game.platform.console.echoFrom = verbose ? Platform::Console::Level::Debug : Platform::Console::Level::Error;
    game.Start();

    Playtest::Script script(game);
    script.shotsFolder = shotsFolder;
    for (const std::string& definition : definitions) {
        const std::size_t equals = definition.find('=');
        if (equals == std::string::npos || equals == 0)
            throw std::runtime_error("--define takes NAME=VALUE, not " + definition);
        script.variables[definition.substr(0, equals)] = definition.substr(equals + 1);
    }
    script.RunFile(scriptPath);
    script.Finish();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return 1;
}

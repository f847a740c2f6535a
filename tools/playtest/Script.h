#pragma once

#include "playtest/Hand.h"

#include <map>

namespace Playtest {

// Runs playtest commands, one a line; docs/playtest.md lists them. A command that fails throws std::runtime_error
// with its line, the reason and the visible texts. So does a failure that the game caught, until `allow-errors`.
class Script {
public:
    explicit Script(PlayedGame& game);

    void RunFile(const std::string& path);

    // `folder` is where `include` looks, and `name` is for error messages.
    void Run(std::string_view text, const std::string& name, const std::string& folder);

    // Quits the game, which must not fail either.
    void Finish();

    std::string shotsFolder; // Where a relative `shot` goes.

    // What `${name}` stands for in a line. `look`, when it is set, also ends the names that `snap` gives.
    std::map<std::string, std::string, std::less<>> variables;

private:
    class Arguments;
    using Command = std::function<void(Arguments&)>;

    void AddHandCommands();
    void AddCheckCommands();
    void AddMachineCommands();
    void AddReportCommands();
    void AddRecordCommands();
    void RunLine(std::string_view line);
    std::string Expand(std::string_view line) const;
    void Snap(std::string_view state);
    void RequireCovered() const;
    void CheckForFailures();
    void SendEvent(Platform::InputEvent::Kind kind);
    void RequireVirtualMachine() const;

    PlayedGame& _game;
    Hand _hand;
    std::map<std::string, Command, std::less<>> _commands;
    std::string _folder;
    bool _allowErrors = false;
};

} // namespace Playtest

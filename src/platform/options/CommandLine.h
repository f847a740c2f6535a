#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace Platform {

// A program's command line: options bound to variables, checks on their values, and the help text. The parser behind
// it is a large library of headers, so it is compiled once, here, instead of in the main file of every program.
//
//     CommandLine line("Plays Egg Duels from a script.", "playtest");
//     line.Add("--seed", seed, "Of everything random").TypeName("N");
//     line.Flag("--verbose", verbose, "Print the whole console");
//     if (const std::optional<int> status = line.Parse(argc, argv))
//         return *status;
class CommandLine {
public:
    // One option, for adding its details.
    class Option {
    public:
        // How the help names its value, as in "--data DIR".
        Option& TypeName(const std::string& name);
        // The help shows the value that the variable had before.
        Option& ShowDefault();
        Option& Required();
        Option& Within(int least, int most);
        Option& Within(double least, double most);
        Option& Positive();
        Option& ExistingFile();
        // Checks the text of the value, and may rewrite it: gives what is wrong with it, or an empty text.
        Option& Check(std::function<std::string(std::string& text)> check);

    private:
        friend class CommandLine;
        explicit Option(CLI::Option* option) : _option(option) {}

        CLI::Option* _option;
    };

    // A name of "" takes the program's from the command.
    explicit CommandLine(const std::string& description, const std::string& name = "");
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;
    ~CommandLine();

    // A name without dashes is a positional argument.
    Option Add(const std::string& name, std::string& value, const std::string& help = "");
    Option Add(const std::string& name, int& value, const std::string& help = "");
    Option Add(const std::string& name, double& value, const std::string& help = "");
    Option Add(const std::string& name, std::uint64_t& value, const std::string& help = "");
    // May be given many times.
    Option Add(const std::string& name, std::vector<std::string>& values, const std::string& help = "");
    void Flag(const std::string& name, bool& value, const std::string& help);

    void Version(const std::string& flag, const std::string& text);
    // Mistakes are reported in one line, as "program: what is wrong".
    void ShortFailures(const std::string& program);

    // A word of the command that takes options of its own, as in "artbaker FOLDER bake OUT". It lives as long as this.
    CommandLine& Subcommand(const std::string& name, const std::string& help);
    // Exactly one of the subcommands must be given.
    void RequireSubcommand();
    // Whether this subcommand is the one that was given.
    bool Given() const;

    // Reads the arguments into the variables. Gives the exit status when the program should stop there: after the
    // help or the version, which it has printed, or after a mistake, which it has reported.
    std::optional<int> Parse(int argc, char** argv);

private:
    explicit CommandLine(CLI::App* app);

    std::unique_ptr<CLI::App> _owned;
    CLI::App* _app;
    std::vector<std::unique_ptr<CommandLine>> _subcommands;
};

} // namespace Platform

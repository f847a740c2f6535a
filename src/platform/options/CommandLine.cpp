/*
 * Wraps a CLI11 parser. Options are bound to the caller's variables before Parse, which fills them
 * in and turns the parser's exceptions into an exit status. Subcommands are wrappers of the same
 * class around parsers that the parent's parser owns.
 */
#include "platform/options/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Platform {

CommandLine::Option& CommandLine::Option::TypeName(const std::string& name)
{
    _option->type_name(name);
    return *this;
}

CommandLine::Option& CommandLine::Option::ShowDefault()
{
    // The text is taken from the variable now, so the variable must already hold its default.
    _option->capture_default_str();
    return *this;
}

CommandLine::Option& CommandLine::Option::Required()
{
    _option->required();
    return *this;
}

CommandLine::Option& CommandLine::Option::Within(int least, int most)
{
    // Both ends are allowed: Within(1, 8) takes 1 and 8 and refuses 0 and 9.
    _option->check(CLI::Range(least, most));
    return *this;
}

CommandLine::Option& CommandLine::Option::Within(double least, double most)
{
    _option->check(CLI::Range(least, most));
    return *this;
}

CommandLine::Option& CommandLine::Option::Positive()
{
    // Zero is refused too.
    _option->check(CLI::PositiveNumber);
    return *this;
}

CommandLine::Option& CommandLine::Option::ExistingFile()
{
    _option->check(CLI::ExistingFile);
    return *this;
}

CommandLine::Option& CommandLine::Option::Check(std::function<std::string(std::string& text)> check)
{
    // A transform passes the rewritten text on to the variable, where a plain check would discard
    // the change.
    _option->transform(CLI::Validator(std::move(check), ""));
    return *this;
}

CommandLine::CommandLine(const std::string& description, const std::string& name)
    : _owned(std::make_unique<CLI::App>(description, name)), _app(_owned.get())
{
}

// For a subcommand: _owned stays empty, because the parent's parser deletes this one.
CommandLine::CommandLine(CLI::App* app) : _app(app) {}

// Defined here because deleting the parser needs its full type, which the header only declares.
CommandLine::~CommandLine() = default;

// The variable is held by reference, so it must outlive Parse. It keeps its value if the option is
// not given.
CommandLine::Option CommandLine::Add(const std::string& name, std::string& value, const std::string& help)
{
    return Option(_app->add_option(name, value, help));
}

CommandLine::Option CommandLine::Add(const std::string& name, int& value, const std::string& help)
{
    return Option(_app->add_option(name, value, help));
}

CommandLine::Option CommandLine::Add(const std::string& name, double& value, const std::string& help)
{
    return Option(_app->add_option(name, value, help));
}

CommandLine::Option CommandLine::Add(const std::string& name, std::uint64_t& value, const std::string& help)
{
    return Option(_app->add_option(name, value, help));
}

CommandLine::Option CommandLine::Add(const std::string& name, std::vector<std::string>& values, const std::string& help)
{
    return Option(_app->add_option(name, values, help));
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help)
{
    _app->add_flag(name, value, help);
}

void CommandLine::Version(const std::string& flag, const std::string& text)
{
    _app->set_version_flag(flag, text);
}

void CommandLine::ShortFailures(const std::string& program)
{
    // The name is captured by copy, since the function runs later, when Parse reports a mistake.
    _app->failure_message(
        [program](const CLI::App*, const CLI::Error& error) { return fmt::format("{}: {}\n", program, error.what()); });
}

CommandLine& CommandLine::Subcommand(const std::string& name, const std::string& help)
{
    // The constructor is private, so make_unique cannot call it. Holding pointers keeps earlier
    // references valid when the vector grows.
    _subcommands.push_back(std::unique_ptr<CommandLine>(new CommandLine(_app->add_subcommand(name, help))));
    return *_subcommands.back();
}

void CommandLine::RequireSubcommand()
{
    _app->require_subcommand(1);
}

bool CommandLine::Given() const
{
    // The parser converts to true once it has been met in the arguments, so this is false before
    // Parse.
    return bool(*_app);
}

std::optional<int> CommandLine::Parse(int argc, char** argv)
{
    // Help and version requests arrive as exceptions too; exit prints their text and gives 0, and
    // gives another status for a mistake.
    try {
        _app->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return _app->exit(error);
    }
}

} // namespace Platform

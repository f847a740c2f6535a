/*
 * Filters a line by level, adds a label and colour, and writes it to standard error in a single
 * call.
 */
#include "platform/common/TerminalConsole.h"

#include <cstdio>

#include <unistd.h>

namespace Platform {
namespace {

struct Style {
    std::string_view label;
    std::string_view color;
};

Style StyleOf(Console::Level level)
{
    switch (level) {
    case Console::Level::Debug: return {"", "\x1b[2m"};
    case Console::Level::Network: return {"", "\x1b[36m"};
    case Console::Level::Warning: return {"warning: ", "\x1b[33m"};
    case Console::Level::Error: return {"error: ", "\x1b[31m"};
    case Console::Level::Info: break;
    }
    return {};
}

} // namespace

void TerminalConsole::Write(Level level, std::string_view line)
{
    if (level < QuietFrom && !_verbose)
        return;
    const Style style = StyleOf(level);
    const bool colored = isatty(STDERR_FILENO);

    std::string text(colored ? style.color : "");
    text += style.label;
    // Lines quote what servers and other players wrote, which must not steer the terminal.
    for (const unsigned char character : line)
        text += character < ' ' && character != '\n' && character != '\t' ? '?' : char(character);
    // The reset follows the text, so the colour does not run on into later output.
    text += colored ? "\x1b[0m\n" : "\n";
    // One fwrite for the whole line: stdio locks the stream for each call, so lines from several
    // threads stay unmixed.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace Platform

/*
 * Changes and compares letter case byte by byte without asking the locale, and trims blanks. Bytes
 * outside A to Z and a to z, such as the parts of a UTF-8 letter, pass through as they are.
 */
#include "base/Ascii.h"

#include <algorithm>

namespace Base::Ascii {
namespace {

char Lower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
}

char Upper(char letter)
{
    return letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
}

std::string Map(std::string text, char (*change)(char))
{
    std::ranges::transform(text, text.begin(), change);
    return text;
}

} // namespace

std::string ToLower(std::string_view text)
{
    return Map(std::string(text), Lower);
}

std::string ToUpper(std::string_view text)
{
    return Map(std::string(text), Upper);
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    // Both sides are lowered while being compared, so no copies are made.
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

// The result points into the caller's characters and must not outlive them. Text of blanks alone
// gives an empty view.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace Base::Ascii

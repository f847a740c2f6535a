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
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

} // namespace Base::Ascii

#pragma once

#include "base/Decimal.h"
#include "base/Enum.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Base {

// A value on its way into a text: a number of any type, a text or a named enumeration.
class TextArgument {
public:
    template <std::integral T>
    TextArgument(T value) : _number(value)
    {
    }
    TextArgument(Decimal value) : _number(value) {}
    TextArgument(double value);
    TextArgument(float value);
    TextArgument(const char* text) : _text(text) {}
    TextArgument(std::string_view text) : _text(text) {}
    TextArgument(std::string text) : _text(std::move(text)) {}
    template <NamedEnum E>
    TextArgument(E value) : _text(NameOf(value))
    {
    }

    // A number is written by the pattern, as in FormatNumber; a text ignores it.
    std::string Format(std::string_view pattern) const;

private:
    std::optional<Decimal> _number;
    std::string _text;
};

// Writes a number by a pattern. Halves round away from zero, and the decimal separator is always a point.
//
//     ""       2.5        the digits that the number has
//     "D2"     07         at least so many digits
//     "F2"     2.50       exactly so many decimals
//     "N0"     1,234      the same, in groups of three
//     "0.##"   2.5        0 is a digit always written, # one written if needed; a comma asks for groups
//     "+0.#%"  +250%      other characters around the digits are copied, and % multiplies by 100
std::string FormatNumber(const TextArgument& value, std::string_view pattern = {});

// Fills a designer's text: FormatText("Deals {0:0.##}% to {1}", damage, name). {{ and }} stand for braces.
// Throws std::invalid_argument, quoting the text, for a stray brace, an unknown pattern or an argument that is missing.
std::string FormatTextWith(std::string_view text, std::span<const TextArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view text, const Arguments&... arguments)
{
    const std::initializer_list<TextArgument> list{TextArgument(arguments)...};
    return FormatTextWith(text, list);
}

// Makes any text safe as one value in a URL: all but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

} // namespace Base

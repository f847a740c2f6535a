/*
 * Appends JSON strings and numbers to the end of the caller's text. Strings are copied in runs of
 * plain bytes, with one decoded code point handled between runs. Both floating-point overloads
 * share a template that picks whole, fixed or scientific spelling by size.
 */
#include "base/JsonText.h"

#include "base/Utf8.h"

#include <charconv>
#include <cmath>

namespace Base::JsonText {
namespace {

template <class... Arguments>
void AppendChars(std::string& text, Arguments... arguments)
{
    char buffer[48];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, arguments...).ptr - buffer);
}

template <class Float>
void AppendFloat(std::string& text, Float value)
{
    // Left to itself, to_chars would spell 100000 as 1e+05.
    const Float size = std::abs(value);
    // The size test must come before the cast, which is undefined for values that long long cannot
    // hold. So 100000 gives 100000, 0.5 gives 0.5 and 1e15 gives 1e+15.
    if (!std::isfinite(value))
        AppendString(text, NonFiniteName(value));
    else if (size < Float(1e15) && value == Float(static_cast<long long>(value)))
        AppendChars(text, static_cast<long long>(value));
    else if (size >= Float(1e-5) && size < Float(1e15))
        AppendChars(text, value, std::chars_format::fixed);
    else
        AppendChars(text, value, std::chars_format::scientific);
}

bool IsPlain(unsigned char byte)
{
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

void AppendSpecial(std::string& text, char32_t codePoint)
{
    constexpr std::string_view Hex = "0123456789abcdef";
    switch (codePoint) {
    case '"': text += "\\\""; break;
    case '\\': text += "\\\\"; break;
    case '\n': text += "\\n"; break;
    case '\r': text += "\\r"; break;
    case '\t': text += "\\t"; break;
    default:
        if (codePoint < 0x20)
            text += {'\\', 'u', '0', '0', Hex[codePoint >> 4], Hex[codePoint & 0xF]};
        else
            Utf8::Append(text, codePoint);
    }
}

} // namespace

void AppendString(std::string& text, std::string_view value)
{
    text += '"';
    while (!value.empty()) {
        std::size_t plain = 0;
        while (plain < value.size() && IsPlain(value[plain]))
            ++plain;
        text.append(value.data(), plain);
        value.remove_prefix(plain);
        // The run stopped at a byte that is not plain, so Next has to shorten the view or the loop
        // would not end.
        if (!value.empty())
            AppendSpecial(text, Utf8::Next(value));
    }
    text += '"';
}

void AppendNumber(std::string& text, long long value)
{
    AppendChars(text, value);
}

void AppendNumber(std::string& text, float value)
{
    AppendFloat(text, value);
}

void AppendNumber(std::string& text, double value)
{
    AppendFloat(text, value);
}

// Expects a value that is not finite: 5 would be called Infinity.
std::string_view NonFiniteName(double value)
{
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

} // namespace Base::JsonText

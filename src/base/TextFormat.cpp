/*
 * Turns numbers into text by a pattern and fills the holes of a text with such values.
 * FormatTextWith passes the text to FillAll, which hands what stands between two braces to Fill,
 * and that picks the argument and calls its Format. There a pattern becomes a NumberStyle, from a
 * letter or from a picture, and Write applies it. Errors travel up as std::invalid_argument, and
 * FormatTextWith adds the text they occurred in.
 */
#include "base/TextFormat.h"

#include "base/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Base {
namespace {

constexpr auto None = std::string_view::npos;

// What both kinds of pattern come down to. Decimals between the least and the most are written
// only as far as the last one that isn't zero.
struct NumberStyle {
    std::size_t leastDigits = 1;
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
    bool grouped = false;
    std::string_view before;
    std::string_view after;
};

// The whole text must be a number from 0 to 255: an empty text, "2x" and "256" all give nullopt.
std::optional<std::size_t> ReadCount(std::string_view digits)
{
    std::uint8_t count = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), count);
    return error == std::errc() && end == digits.end() ? std::optional<std::size_t>(count) : std::nullopt;
}

// A letter and an optional count, such as F2.
std::optional<NumberStyle> LetterStyle(std::string_view pattern)
{
    const auto count = ReadCount(pattern.substr(1));
    // A lone letter may go without a count, but a letter with anything else behind it is left for
    // PictureStyle to judge.
    if (!count && pattern.size() > 1)
        return std::nullopt;
    const std::size_t decimals = count.value_or(2);
    switch (pattern.front()) {
    case 'D':
    // D keeps mostDecimals at 0, so a fraction is rounded away, and even D0 writes one digit.
    case 'd': return NumberStyle{.leastDigits = std::max<std::size_t>(count.value_or(1), 1)};
    case 'F':
    case 'f': return NumberStyle{.leastDecimals = decimals, .mostDecimals = decimals};
    case 'N':
    case 'n': return NumberStyle{.leastDecimals = decimals, .mostDecimals = decimals, .grouped = true};
    default: return std::nullopt;
    }
}

// A picture of the number, such as #,##0.0#.
NumberStyle PictureStyle(std::string_view pattern)
{
    // For "+0.#%" first is 1 and end is 4, which leaves "+" before and "%" after. Without any 0 or
    // # the search gives npos, end wraps to 0 and the check below throws.
    const std::size_t first = pattern.find_first_of("0#."), end = pattern.find_last_of("0#") + 1;
    if (first >= end || pattern.find_first_not_of("0#.,", first) < end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a number pattern", pattern));
    const std::string_view picture = pattern.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point, whole.size() + 1 lies past the end of the picture, where substr would
    // throw; min turns that into an empty fraction.
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    // In the fraction "0#" the last 0 is at index 0, so one decimal is required and two are
    // allowed. With no 0 in it, npos + 1 wraps to 0.
    return {.leastDigits = std::size_t(std::ranges::count(whole, '0')),
        .leastDecimals = fraction.rfind('0') + 1,
        .mostDecimals = fraction.size(),
        .grouped = whole.find(',') != None,
        .before = pattern.substr(0, first),
        .after = pattern.substr(end)};
}

std::string Write(Decimal value, const NumberStyle& style)
{
    // This has to come before rounding: 0.1234 with "0.#%" becomes 12.34 and then 12.3%.
    if (style.before.find('%') != None || style.after.find('%') != None)
        value *= 100;
    value = value.Round(int(style.mostDecimals));
    const std::string digits = value.Abs().ToString();
    const std::size_t point = digits.find('.');

    std::string whole = digits.substr(0, point);
    // Drops the 0 of a number below one as well, so that leastDigits alone decides: 0.5 is 0.5
    // under "0.0" but .5 under "#.0".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, style.leastDigits - std::min(style.leastDigits, whole.size()), '0');
    // Works from the right, so inserted commas don't shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (std::size_t at = whole.size(); style.grouped && at > 3;)
        whole.insert(at -= 3, 1, ',');

    std::string fraction = point == None ? "" : digits.substr(point + 1);
    // Cuts trailing zeros down to leastDecimals or pads up to it: "50" becomes "5" when none are
    // required, and "5" becomes "50" when two are.
    fraction.resize(std::max(style.leastDecimals, fraction.find_last_not_of('0') + 1), '0');
    // The sign is taken from the rounded value, so -0.004 under F2 has no minus. It stands ahead
    // of the copied text: -5 under "$0" gives -$5.
    return fmt::format("{}{}{}{}{}{}", value < 0 ? "-" : "", style.before, whole, fraction.empty() ? "" : ".", fraction,
        style.after);
}

// `hole` is what stands between the braces.
std::string Fill(std::string_view hole, std::span<const TextArgument> arguments)
{
    const std::size_t colon = hole.find(':');
    const auto index = ReadCount(hole.substr(0, colon));
    if (!index || *index >= arguments.size())
        throw std::invalid_argument(fmt::format("there is no value for {{{}}}", hole));
    return arguments[*index].Format(colon == None ? "" : hole.substr(colon + 1));
}

std::string FillAll(std::string_view text, std::span<const TextArgument> arguments)
{
    std::string result;
    // Filled values go straight to the result and are not searched, so braces inside an argument
    // are copied as they are.
    for (std::size_t brace; (brace = text.find_first_of("{}")) != None;) {
        result += text.substr(0, brace);
        text.remove_prefix(brace);
        if (text.starts_with("{{") || text.starts_with("}}")) {
            result += text.front();
            text.remove_prefix(2);
            continue;
        }
        const std::size_t close = text.find('}');
        // A close of 0 means a single } came first; None means that a { is never closed.
        if (close == 0 || close == None)
            throw std::invalid_argument("a brace has no partner");
        result += Fill(text.substr(1, close - 1), arguments);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// Infinities and NaN are stored by name as text, so a pattern has no effect on them.
template <class Float>
TextArgument FromFloat(Float value)
{
    return std::isfinite(value) ? TextArgument(Decimal(value)) : TextArgument(JsonText::NonFiniteName(value));
}

} // namespace

TextArgument::TextArgument(double value) : TextArgument(FromFloat(value)) {}

TextArgument::TextArgument(float value) : TextArgument(FromFloat(value)) {}

std::string TextArgument::Format(std::string_view pattern) const
{
    if (!_number)
        return _text;
    if (pattern.empty())
        return _number->ToString();
    const auto style = LetterStyle(pattern);
    // What is no letter style is tried as a picture, so an unknown letter such as "X" ends in the
    // exception of PictureStyle.
    return Write(*_number, style ? *style : PictureStyle(pattern));
}

std::string FormatNumber(const TextArgument& value, std::string_view pattern)
{
    return value.Format(pattern);
}

std::string FormatTextWith(std::string_view text, std::span<const TextArgument> arguments)
{
    try {
        return FillAll(text, arguments);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("In the text \"{}\", {}.", text, error.what()));
    }
}

std::string PercentEncode(std::string_view text)
{
    constexpr std::string_view Safe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        // Goes byte by byte, so a letter of two bytes such as é becomes %C3%A9. The cast below
        // keeps bytes from 0x80 up from being formatted as negative numbers.
        if (Safe.find(byte) != None)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace Base

/*
 * Does decimal arithmetic, rounding and text conversion by handing the two 64-bit halves of a
 * Decimal to the bid128 functions. DecimalBits converts in both directions, and arithmetic results
 * come back through its InRange, which rounds them to 28 decimals and turns down infinities, NaN
 * and huge values. Operators throw on such a result, while TryParse gives none. Short texts are
 * read without the library, and longer ones are checked before it sees them.
 */
#include "base/Decimal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <stdexcept>

// These must match the variant of the library that is linked: values, rounding and flags are all passed in the call.
#define DECIMAL_CALL_BY_REFERENCE 0
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>

namespace Base {

// A friend of Decimal, so that the helpers in this file can reach its bits without the header
// naming any library type.
struct DecimalBits {
    static BID_UINT128 Of(Decimal value) { return {{value._low, value._high}}; }

    // Holds every result to a range whose plain digits stay short enough to be saved and read again.
    static std::optional<Decimal> InRange(BID_UINT128 bits)
    {
        constexpr int MostDecimals = 28;
        constexpr int MostTrailingZeros = 400;
        Decimal value;
        value._low = bits.w[0];
        value._high = bits.w[1];
        // 1e400 passes and 1e401 does not. Zero passes with any exponent, since ToString writes it
        // without trailing zeros. The finite test comes first because the scale of an infinity or
        // NaN means nothing.
        if (!bid128_isFinite(bits) || (ScaleOf(value) < -MostTrailingZeros && value != 0))
            return std::nullopt;
        // Rounding leads back here through Combine and ToDecimal. It ends there, because the
        // rounded value has a scale of 28 and RoundTo returns it as it is.
        return value.RoundHalfEven(MostDecimals);
    }

    static Decimal ToDecimal(BID_UINT128 bits)
    {
        if (const auto value = InRange(bits))
            return *value;
        throw std::domain_error("A decimal was divided by zero or grew too large.");
    }

    // The number of decimals, negative for trailing zeros that are not stored: 1.50 has the
    // exponent field 6174, and 6176 - 6174 = 2. The shift drops the upper bits of the coefficient,
    // which share this half.
    static int ScaleOf(Decimal value)
    {
        return Decimal::ExponentBias - int((value._high & ~Decimal::SignBit) >> Decimal::ExponentShift);
    }
};

namespace {

constexpr _IDEC_round Nearest = BID_ROUNDING_TO_NEAREST;

// Calls the library, which wants a place for status flags that we have no use for.
template <class Function, class... Arguments>
auto Call(Function function, Arguments... arguments)
{
    // The flags are dropped, so a failure such as a division by zero shows only in the result,
    // where ToDecimal catches it.
    _IDEC_flags flags = 0;
    return function(arguments..., &flags);
}

template <class Function>
Decimal Combine(Function function, Decimal left, Decimal right, _IDEC_round rounding = Nearest)
{
    return DecimalBits::ToDecimal(Call(function, DecimalBits::Of(left), DecimalBits::Of(right), rounding));
}

Decimal RoundTo(Decimal value, int decimals, _IDEC_round rounding)
{
    // Quantizing would pad a shorter value with zeros; this way 1.5 rounded to 2 places stays
    // "1.5".
    if (DecimalBits::ScaleOf(value) <= decimals)
        return value;
    // Only the exponent of the second operand counts, not its digit 1. A negative number of
    // decimals rounds left of the point: 1234 to -2 gives 1200.
    return Combine(bid128_quantize, value, Decimal::FromScaled(1, decimals), rounding);
}

Decimal FromFloat(double value, int significantDigits)
{
    if (!std::isfinite(value))
        throw std::domain_error("Only a finite number can be a decimal.");
    // The g format drops trailing zeros, so 0.1 becomes "0.1". It may write an exponent, as in
    // "1e+20", which TryParse accepts.
    return Decimal(fmt::format("{:.{}g}", value, significantDigits));
}

bool TakeDigits(std::string_view& text, std::size_t most)
{
    // The search gives npos when the text is all digits, hence the min. A run that is too long is
    // still removed whole, but reported as a failure.
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count > 0 && count <= most;
}

bool TakeOneOf(std::string_view& text, std::string_view letters)
{
    const bool found = text.find_first_of(letters) == 0;
    text.remove_prefix(found);
    return found;
}

// The library also takes names such as "inf" and is not hardened against odd texts, so it only gets plain ones.
bool IsPlainNumber(std::string_view text)
{
    constexpr std::size_t MostDigits = 1000;
    TakeOneOf(text, "+-");
    // A point needs digits on both sides, so ".5" and "5." are refused.
    if (!TakeDigits(text, MostDigits) || (TakeOneOf(text, ".") && !TakeDigits(text, MostDigits)))
        return false;
    if (!TakeOneOf(text, "eE"))
        return text.empty();
    TakeOneOf(text, "+-");
    return TakeDigits(text, 3) && text.empty();
}

// "-12.50" and the like, of up to 18 digits, which fit the coefficient as they stand: most of what a save holds.
std::optional<Decimal> ReadShort(std::string_view text)
{
    constexpr std::size_t MostDigits = 18;
    const bool negative = text.starts_with('-');
    // Skips one sign, if there is one.
    text.remove_prefix(negative || text.starts_with('+'));
    const std::size_t point = text.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::size_t fraction = hasPoint ? text.size() - point - 1 : 0;
    // Digits on both sides of a point, as JSON has them.
    if (text.empty() || point == 0 || (hasPoint && fraction == 0) || text.size() - hasPoint > MostDigits)
        return std::nullopt;
    std::uint64_t digits = 0;
    // "12.50" gives the digits 1250 and a scale of 2. Without a point, `point` is npos, which no
    // index reaches. Eighteen digits cannot overflow 64 bits.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == point)
            continue;
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        digits = digits * 10 + std::uint64_t(text[i] - '0');
    }
    const Decimal value = Decimal::FromScaled(digits, int(fraction));
    return negative ? -value : value;
}

} // namespace

Decimal::Decimal(double value) : Decimal(FromFloat(value, 15)) {}

Decimal::Decimal(float value) : Decimal(FromFloat(value, 7)) {}

Decimal::Decimal(std::string_view text)
{
    const auto value = TryParse(text);
    if (!value)
        throw std::invalid_argument(fmt::format("\"{}\" is not a decimal number.", text));
    *this = *value;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text)
{
    // None from ReadShort only means that the text is not of the short form, so the slower path
    // decides.
    if (const auto quick = ReadShort(text))
        return quick;
    if (!IsPlainNumber(text))
        return std::nullopt;
    // The library needs a terminated, writable text, which a view does not promise. The temporary
    // copy lives until the call is over.
    return DecimalBits::InRange(Call(bid128_from_string, std::string(text).data(), Nearest));
}

double Decimal::ToDouble() const
{
    return Call(bid128_to_binary64, DecimalBits::Of(*this), Nearest);
}

float Decimal::ToFloat() const
{
    return Call(bid128_to_binary32, DecimalBits::Of(*this), Nearest);
}

int Decimal::ToInt() const
{
    return int(std::clamp<std::int64_t>(ToInt64(), INT_MIN, INT_MAX));
}

std::int64_t Decimal::ToInt64() const
{
    // The clamp comes before the conversion because the library cannot return a value beyond the
    // type. The function's name fixes the rounding, towards zero.
    return Call(bid128_to_int64_int, DecimalBits::Of(std::clamp<Decimal>(*this, INT64_MIN, INT64_MAX)));
}

std::string Decimal::ToString() const
{
    // The library writes a sign, the coefficient and the exponent: "+150E-2".
    char buffer[64];
    _IDEC_flags flags = 0;
    bid128_to_string(buffer, DecimalBits::Of(*this), &flags);
    // Leaves just the coefficient, "150" for 1.50; the sign is added back at the end.
    std::string text(buffer + 1, std::ranges::find(buffer, 'E'));

    const int scale = DecimalBits::ScaleOf(*this);
    if (scale > 0) {
        // Pads so that a digit stands before the point: 5 with a scale of 3 becomes "0005" and
        // then "0.005".
        text.insert(0, std::max(0, scale + 1 - int(text.size())), '0');
        text.insert(text.size() - scale, 1, '.');
    } else if (text != "0") {
        text.append(-scale, '0');
    }
    // Comparing the value instead of reading its sign bit keeps a negative zero from printing as
    // "-0".
    return *this < 0 ? '-' + text : text;
}

Decimal Decimal::Round(int decimals) const
{
    // 2.5 gives 3 and -2.5 gives -3, where RoundHalfEven gives 2 and -2.
    return RoundTo(*this, decimals, BID_ROUNDING_TIES_AWAY);
}

Decimal Decimal::RoundHalfEven(int decimals) const
{
    return RoundTo(*this, decimals, Nearest);
}

Decimal Decimal::Floor() const
{
    // Down means towards negative infinity: -1.5 gives -2, where Truncate gives -1.
    return RoundTo(*this, 0, BID_ROUNDING_DOWN);
}

Decimal Decimal::Ceiling() const
{
    return RoundTo(*this, 0, BID_ROUNDING_UP);
}

Decimal Decimal::Truncate() const
{
    return RoundTo(*this, 0, BID_ROUNDING_TO_ZERO);
}

Decimal& Decimal::operator+=(Decimal other)
{
    return *this = Combine(bid128_add, *this, other);
}

Decimal& Decimal::operator*=(Decimal other)
{
    return *this = Combine(bid128_mul, *this, other);
}

Decimal& Decimal::operator/=(Decimal other)
{
    // 1 / 3 comes back with 28 decimals. Combine throws before the assignment, so a failed
    // operation leaves this value as it was.
    return *this = Combine(bid128_div, *this, other);
}

Decimal& Decimal::operator%=(Decimal other)
{
    // The remainder takes the sign of the left side: -7 % 3 is -1. This function takes no rounding
    // mode, so Combine does not fit.
    return *this = DecimalBits::ToDecimal(Call(bid128_fmod, DecimalBits::Of(*this), DecimalBits::Of(other)));
}

// Compares by value, so 1.50 and 1.5 are equivalent although their bits differ. With NaN kept out,
// whatever is neither less nor equal must be greater.
std::weak_ordering Decimal::operator<=>(const Decimal& other) const
{
    const BID_UINT128 left = DecimalBits::Of(*this), right = DecimalBits::Of(other);
    if (Call(bid128_quiet_less, left, right))
        return std::weak_ordering::less;
    return Call(bid128_quiet_equal, left, right) ? std::weak_ordering::equivalent : std::weak_ordering::greater;
}

std::ostream& operator<<(std::ostream& stream, Decimal value)
{
    return stream << value.ToString();
}

} // namespace Base

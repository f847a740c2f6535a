#pragma once

#include "base/Formattable.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

// An exact decimal number of up to 34 digits, 28 of them decimals, for prices, mana and factors: 0.1_d + 0.2_d is
// 0.3_d.
//
// It keeps its scale, so 1.50 prints as "1.50" and still equals 1.5. It is always finite: dividing by zero throws
// std::domain_error. Integers mix in freely; floating point is converted by name, in both directions.
class Decimal {
public:
    constexpr Decimal() = default;

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T value) : Decimal(value < 0, value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value), 0)
    {
    }

    // Rounded to the digits that the type can vouch for, 15 and 7, so 0.1 gives 0.1. Throws unless finite.
    explicit Decimal(double value);
    explicit Decimal(float value);

    // From "-12.50" or "1e3". The constructor throws std::invalid_argument where TryParse gives none.
    explicit Decimal(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text);

    // FromScaled(150, 2) is 1.50.
    static constexpr Decimal FromScaled(std::uint64_t digits, int scale) { return {false, digits, scale}; }

    double ToDouble() const;
    float ToFloat() const;

    // Truncated towards zero, stopping at the ends of the type.
    int ToInt() const;
    std::int64_t ToInt64() const;

    // Plain digits, never an exponent.
    std::string ToString() const;

    // To at most `decimals` places. Round takes halves away from zero.
    Decimal Round(int decimals = 0) const;
    Decimal RoundHalfEven(int decimals = 0) const;
    Decimal Floor() const;
    Decimal Ceiling() const;
    Decimal Truncate() const;
    Decimal Abs() const { return *this < 0 ? -*this : *this; }

    constexpr Decimal operator-() const
    {
        Decimal negated = *this;
        negated._high ^= SignBit;
        return negated;
    }

    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other) { return *this += -other; }
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);
    Decimal& operator%=(Decimal other);

    friend Decimal operator+(Decimal left, Decimal right) { return left += right; }
    friend Decimal operator-(Decimal left, Decimal right) { return left -= right; }
    friend Decimal operator*(Decimal left, Decimal right) { return left *= right; }
    friend Decimal operator/(Decimal left, Decimal right) { return left /= right; }
    friend Decimal operator%(Decimal left, Decimal right) { return left %= right; }

    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    friend struct DecimalBits;

    // The layout of an IEEE 754 decimal128 with a binary coefficient.
    static constexpr std::uint64_t SignBit = 1ULL << 63;
    static constexpr int ExponentShift = 49;
    static constexpr int ExponentBias = 6176;

    constexpr Decimal(bool negative, std::uint64_t digits, int scale)
        : _low(digits), _high((negative ? SignBit : 0) | std::uint64_t(ExponentBias - scale) << ExponentShift)
    {
    }

    std::uint64_t _low = 0;
    std::uint64_t _high = std::uint64_t(ExponentBias) << ExponentShift;
};

std::ostream& operator<<(std::ostream& stream, Decimal value);

// 0.5_d, 100_d, 1'000.25_d: up to 18 plain digits.
consteval Decimal operator""_d(const char* literal)
{
    std::uint64_t digits = 0;
    int scale = 0;
    for (bool inFraction = false; *literal; ++literal) {
        if (*literal == '.') {
            inFraction = true;
        } else if (*literal != '\'') {
            if (*literal < '0' || *literal > '9' || digits >= 100'000'000'000'000'000)
                throw "A decimal literal takes up to 18 plain digits.";
            digits = digits * 10 + (*literal - '0');
            scale += inFraction;
        }
    }
    return Decimal::FromScaled(digits, scale);
}

} // namespace Base

using Base::operator""_d;

template <>
struct fmt::formatter<Base::Decimal> : Base::PlainFormatter {
    auto format(Base::Decimal value, format_context& context) const { return Write(value.ToString(), context); }
};

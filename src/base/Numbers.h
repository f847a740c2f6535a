#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

// Arithmetic that cannot overflow. Amounts in this game outgrow every integer type, so a double is never cast.
namespace Base {

// Truncates towards zero and stops at the ends of the type. NaN gives 0.
template <std::integral T>
constexpr T Saturate(double value)
{
    using Limits = std::numeric_limits<T>;
    if (__builtin_isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(value);
}

constexpr int ToInt(double value)
{
    return Saturate<int>(value);
}

constexpr std::int64_t ToInt64(double value)
{
    return Saturate<std::int64_t>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T left, std::type_identity_t<T> right)
{
    T sum = 0;
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T left, std::type_identity_t<T> right)
{
    T product = 0;
    if (!__builtin_mul_overflow(left, right, &product))
        return product;
    return (left > 0) == (right > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// To `decimals` places, halves away from zero.
double Round(double value, int decimals = 0);

// The same with halves going to the even neighbour, for the rules that ask for it.
double RoundHalfEven(double value, int decimals = 0);

} // namespace Base

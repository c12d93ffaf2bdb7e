#pragma once

#include <QString>

#include <concepts>
#include <limits>
#include <optional>

namespace spincup {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The nearest whole number; halves go toward positive infinity.
double roundHalfUp(double value);

/// Reads a decimal number with optional blanks, sign, fraction and exponent.
/// A blank text is 0; anything else that is no such number is not-a-number.
double parseNumber(QStringView text);

/// The shortest decimal that reads back as `value`, never with an exponent.
QString plainDecimal(double value);

/// `value` without its fraction, or none when `Integer` cannot hold it.
template <std::integral Integer = int>
std::optional<Integer> checkedInteger(double value)
{
    using Limits = std::numeric_limits<Integer>;
    const double pastMax = 2.0 * static_cast<double>(Limits::max() / 2 + 1);
    if (value >= static_cast<double>(Limits::min()) && value < pastMax)
        return static_cast<Integer>(value);
    return std::nullopt;
}

/// `value` without its fraction; 0 when `Integer` cannot hold it.
template <std::integral Integer = int>
Integer toInteger(double value)
{
    return checkedInteger<Integer>(value).value_or(0);
}

} // namespace spincup

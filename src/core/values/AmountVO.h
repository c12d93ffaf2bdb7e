#pragma once

#include "platform/amf/Record.h"
#include "platform/runtime/Observable.h"

#include <compare>

namespace spincup {

/// A sum of money in cents. Its currency travels beside it, never inside.
struct AmountVO {
    double cents = 0;

    constexpr AmountVO() = default;
    constexpr explicit AmountVO(double initialCents) : cents(initialCents) {}

    /// Reads whole units, with or without thousands separators. What is no number gives 0.
    static AmountVO parse(QString text);
    static AmountVO parseNumberValue(double units);

    AmountVO& add(AmountVO other) { return *this = *this + other; }
    AmountVO& subtract(AmountVO other) { return *this = *this - other; }
    /// Rounds to whole cents. Dividing by 0 changes nothing.
    AmountVO& divideBy(int divisor);

    constexpr bool isNegative() const { return cents < 0; }
    /// The amount in units.
    constexpr double numberValue() const { return cents / 100; }
    /// The amount in units; digits beyond those shown are cut, never rounded.
    QString toString(bool decimals = true, bool showCommas = false) const;

    friend constexpr AmountVO operator+(AmountVO a, AmountVO b) { return AmountVO(a.cents + b.cents); }
    friend constexpr AmountVO operator-(AmountVO a, AmountVO b) { return AmountVO(a.cents - b.cents); }
    friend constexpr auto operator<=>(const AmountVO&, const AmountVO&) = default;

    SPINCUP_RECORD(AmountVO, cents)
};

/// A zero balance that replaces a zero balance is news: the messages after a login start on it.
template <>
inline constexpr bool announcesEveryAssignment<AmountVO> = true;

} // namespace spincup

#pragma once

#include "core/values/AmountVO.h"
#include "core/values/Currency.h"

#include <QDateTime>

#include <chrono>

namespace spincup::practice {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;
using PlayerId = qint64;

inline qint64 toMsecs(Time time)
{
    return time.time_since_epoch().count();
}

inline QDateTime toDate(Time time)
{
    return QDateTime::fromMSecsSinceEpoch(toMsecs(time), Qt::UTC);
}

/// Periods that follow each other without a gap.
struct Recurrence {
    Duration period;
    /// From a Monday's midnight, UTC, to the start of a period.
    Duration delay{0};

    Time startAt(Time time) const
    {
        constexpr Time MONDAY = std::chrono::sys_days(std::chrono::December / 22 / 1969);
        return time - (time - MONDAY - delay) % period;
    }

    Time endAt(Time time) const { return startAt(time) + period; }
};

constexpr AmountVO units(double count)
{
    return AmountVO(count * 100);
}

/// A price or a prize, in whole units of cash or gold.
struct Money {
    Currency currency;
    int count = 0;

    constexpr AmountVO amount() const { return units(count); }
    constexpr Money operator*(double factor) const { return {currency, static_cast<int>(count * factor)}; }
};

constexpr Money cash(int count)
{
    return {Currency::CASH, count};
}

constexpr Money gold(int count)
{
    return {Currency::GOLD, count};
}

} // namespace spincup::practice

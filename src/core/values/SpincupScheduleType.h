#pragma once

#include "core/values/Enumeration.h"

namespace spincup {

/// How often a tournament runs, which is also how long it lasts.
class SpincupScheduleType : public Enumeration<SpincupScheduleType> {
public:
    enum Row { UNDEFINED, WEEKLY, MONTHLY, HOURLY, DAILY, MIN20, HOUR8, MIN2, MIN10 };

    constexpr SpincupScheduleType(Row row = UNDEFINED) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();

    /// In seconds.
    static constexpr int MIN2_DURATION = 2 * 60;
    static constexpr int MIN10_DURATION = 10 * 60;
    static constexpr int MIN20_DURATION = 20 * 60;
    static constexpr int HOURLY_DURATION = 60 * 60;
    static constexpr int HOUR8_DURATION = 8 * HOURLY_DURATION;
    static constexpr int DAILY_DURATION = 24 * HOURLY_DURATION;
    static constexpr int WEEKLY_DURATION = 7 * DAILY_DURATION;
    static constexpr int MONTHLY_DURATION = 30 * DAILY_DURATION;

    /// One period in seconds; 0 for an undefined or unknown type.
    int getDuration() const;
    qint64 getDurationInMsecs() const { return qint64{1000} * getDuration(); }

    SPINCUP_RECORD(SpincupScheduleType, data_)
};

} // namespace spincup

/*
 * Names the tournament periods and converts each to its length in seconds. The label and the
 * duration are kept apart, so a new period needs a table row and a case in getDuration.
 */
#include "core/values/SpincupScheduleType.h"

namespace spincup {

std::span<const EnumerationRow> SpincupScheduleType::getList()
{
    static constexpr EnumerationRow rows[] = {
        {UNDEFINED, "undefined", "Please choose a valid type"},
        {WEEKLY, "Weekly", "A one week period"},
        {MONTHLY, "Monthly", "A one month period"},
        {HOURLY, "Hourly", "Every hour"},
        {DAILY, "Daily", "A one day period"},
        {MIN20, "Turbo", "A twenty minute period"},
        {HOUR8, "8 Hourly", "A eight hour period"},
        {MIN2, "Ultra Turbo", "A two minute period"},
        {MIN10, "Super Turbo", "A ten minute period"},
    };
    return rows;
}

int SpincupScheduleType::getDuration() const
{
    // HOUR8 gives 8 * 3600 = 28800. MONTHLY is a flat 30 days, 2592000 seconds; in milliseconds
    // that exceeds a 32-bit int, which is why getDurationInMsecs multiplies as qint64.
    switch (data_) {
    case WEEKLY: return WEEKLY_DURATION;
    case MONTHLY: return MONTHLY_DURATION;
    case HOURLY: return HOURLY_DURATION;
    case DAILY: return DAILY_DURATION;
    case MIN20: return MIN20_DURATION;
    case HOUR8: return HOUR8_DURATION;
    case MIN2: return MIN2_DURATION;
    case MIN10: return MIN10_DURATION;
    // Covers UNDEFINED as well as numbers outside the enum, so callers must expect 0 before they
    // divide by a period.
    default: return 0;
    }
}

} // namespace spincup

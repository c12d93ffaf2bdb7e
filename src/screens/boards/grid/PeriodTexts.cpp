/*
 * Turns a schedule and a moment into a short text; the schedule picks the format, and one without
 * a format gives an empty string.
 */
#include "screens/boards/grid/PeriodTexts.h"

#include <QLocale>

namespace spincup {
namespace {

QString local(const QDateTime& moment, const QString& format)
{
    return QLocale::c().toString(moment.toLocalTime(), format);
}

} // namespace

QString timeSpanText(SpincupScheduleType schedule, const QDateTime& start)
{
    if (!start.isValid())
        return {};
    // The duration is added as elapsed time and both moments are converted to local time
    // separately, so a clock change between them shows in the text.
    const QDateTime end = start.addMSecs(schedule.getDurationInMsecs());
    switch (schedule.data()) {
    case SpincupScheduleType::MIN2:
    case SpincupScheduleType::MIN10:
    case SpincupScheduleType::MIN20:
    case SpincupScheduleType::HOURLY:
    // The weekday is given for the start alone: ten minutes from Tuesday 23:55 read "Tue 23:55 -
    // 0:05".
    case SpincupScheduleType::HOUR8: return local(start, "ddd H:mm") + " - " + local(end, "H:mm");
    case SpincupScheduleType::DAILY:
    case SpincupScheduleType::WEEKLY: return local(start, "ddd") + " - " + local(end, "ddd");
    default: return {};
    }
}

QString endText(SpincupScheduleType schedule, const QDateTime& end)
{
    switch (schedule.data()) {
    case SpincupScheduleType::DAILY: return local(end, "H:mm");
    case SpincupScheduleType::WEEKLY: return local(end, "dddd");
    case SpincupScheduleType::MONTHLY: return local(end, "MMMM d");
    default: return {};
    }
}

} // namespace spincup

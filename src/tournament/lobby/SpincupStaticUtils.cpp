/*
 * Decodes a tournament id arithmetically, without any lookup. The start time comes out of the id,
 * the end time adds the schedule type's duration to it, and the remaining time measures that end
 * against the server's clock, so a bad id is handled once, at the start time, and passes down the
 * chain as an invalid date.
 */
#include "tournament/lobby/SpincupStaticUtils.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/Scheduler.h"

#include <QLocale>

#include <cmath>

namespace spincup {
namespace {

QString localText(const QDateTime& moment, QStringView format)
{
    // The C locale keeps day names in English whatever language the device uses.
    return QLocale::c().toString(moment.toLocalTime(), format);
}

} // namespace

int SpincupStaticUtils::getDefinitionIdFromTourneyId(double id)
{
    // The remainder is the definition: 1700000000042 gives 42. A negative id gives 0.
    return id < 0 ? 0 : toInteger(roundHalfUp(std::fmod(id, 1000)));
}

QDateTime SpincupStaticUtils::getStarttimeFromTourneyId(double id)
{
    // Dropping the last three digits leaves the start: 1700000000042 becomes 1700000000000. A
    // value that yields no integer here ends as an invalid date.
    const auto msecs = checkedInteger<qint64>(std::floor(id / 1000) * 1000);
    return msecs && id >= 0 ? QDateTime::fromMSecsSinceEpoch(*msecs, Qt::UTC) : QDateTime();
}

QDateTime SpincupStaticUtils::getEndtimeFromTourneyId(double id, SpincupScheduleType type)
{
    const QDateTime start = getStarttimeFromTourneyId(id);
    if (start.isValid())
        return start.addMSecs(type.getDurationInMsecs());
    // With no start there is no end to compute, so the present moment stands in and callers still
    // get a valid date.
    Logging::error("SpincupStaticUtils.getEndtimeFromTourneyId(): Invalid Tourney ID ", id);
    return scheduler().now();
}

double SpincupStaticUtils::getRemainingTimeFromTourneyId(double id, SpincupScheduleType type)
{
    const auto end = static_cast<double>(getEndtimeFromTourneyId(id, type).toMSecsSinceEpoch());
    const double remaining = end - StaticUtils::serverTimeMsecs();
    if (remaining >= 0)
        return remaining;
    Logging::info("SpincupStaticUtils.getRemainingTimeFromTourneyId(): Tourney ", id, " ended ",
                  StaticUtils::formatSeconds(-remaining / 1000), " ago");
    return 0;
}

OptionalText SpincupStaticUtils::getTourneyStartEnd(const QDateTime& start, SpincupScheduleType type)
{
    // The end is computed before conversion to local time, so both labels are converted
    // separately.
    const QDateTime end = start.addMSecs(type.getDurationInMsecs());
    switch (type.data()) {
    case SpincupScheduleType::MIN2:
    case SpincupScheduleType::MIN10:
    case SpincupScheduleType::MIN20:
    case SpincupScheduleType::HOURLY:
    case SpincupScheduleType::HOUR8: return localText(start, u"ddd H:mm") + " - " + localText(end, u"H:mm");
    case SpincupScheduleType::DAILY:
    case SpincupScheduleType::WEEKLY: return localText(start, u"ddd") + " - " + localText(end, u"ddd");
    default: return std::nullopt;
    }
}

} // namespace spincup

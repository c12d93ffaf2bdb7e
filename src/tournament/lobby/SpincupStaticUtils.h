#pragma once

#include "tournament/records/SpincupDefinition.h"

namespace spincup {

/// Reads tournament ids. One is a start time in milliseconds, always a whole second, plus a definition id
/// below 1000.
class SpincupStaticUtils {
public:
    SpincupStaticUtils() = delete;

    static int getDefinitionIdFromTourneyId(double id);
    /// None for an id below 0.
    static QDateTime getStarttimeFromTourneyId(double id);
    static QDateTime getEndtimeFromTourneyId(double id, SpincupScheduleType type);
    /// Milliseconds by the server's clock; 0 once the end has passed.
    static double getRemainingTimeFromTourneyId(double id, SpincupScheduleType type);

    /// "Mon 9:05 - 10:05" or "Sat - Sun", in the device's time zone; none for a monthly or undefined type.
    static OptionalText getTourneyStartEnd(const QDateTime& start, SpincupScheduleType type);
};

} // namespace spincup

#pragma once

#include "core/values/SpincupScheduleType.h"

#include <QDateTime>

// In the device's time zone, and in English whatever its language. Empty for a schedule that has no such
// text.

namespace spincup {

/// When a tournament runs: "Tue 9:50 - 10:10", "Fri - Sat".
QString timeSpanText(SpincupScheduleType schedule, const QDateTime& start);

/// When a leaderboard ends: "9:05", "Sunday", "March 7".
QString endText(SpincupScheduleType schedule, const QDateTime& end);

} // namespace spincup

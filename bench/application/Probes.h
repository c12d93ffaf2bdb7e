#pragma once

#include <QString>

namespace spincup {

/// Memory is measured in a fresh process: this program, started with this option and the name of a probe.
inline constexpr auto PROBE_OPTION = "--probe";

/// Plays the probe of that name and prints its figures, in megabytes. False if there is no such probe.
bool runProbe(const QString& name);

/// A line of the process's status, such as "VmHWM".
double megabytesOf(qint64 processId, const char* field);

} // namespace spincup

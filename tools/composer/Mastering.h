#pragma once

#include "Orchestra.h"

namespace spincup::composer {

/// Brings a played sound to the common level. A loop's ring is folded into its start, so that it joins
/// cleanly; any other sound loses its silence and ends in a fade.
Samples master(Samples samples, const Sound& sound);

void writeOgg(const Samples& samples, const QString& path);

} // namespace spincup::composer

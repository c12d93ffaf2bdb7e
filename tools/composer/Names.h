#pragma once

#include <QString>

#include <optional>

namespace spincup::composer {

/// The General MIDI program of an instrument.
std::optional<int> programOf(const QString& instrument);

/// The key of a drum in the General MIDI kit.
std::optional<int> drumKeyOf(const QString& drum);

} // namespace spincup::composer

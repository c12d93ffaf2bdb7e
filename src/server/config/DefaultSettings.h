#pragma once

#include <QString>

namespace spincup {

/// Puts the values that the client ships with into its settings bundle. There are no server addresses among
/// them.
void loadDefaultSettings();

/// Sets one value of the client's settings bundle.
void setSetting(const QString& key, const QString& value);

} // namespace spincup

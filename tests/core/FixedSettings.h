/*
 * Stands in for the settings bundle with a map that a test can fill and change at any time after
 * installing it.
 */
#pragma once

#include "core/ISettingsSource.h"
#include "platform/runtime/ProcessScope.h"

#include <map>

namespace spincup {

/// A settings bundle that a test fills.
struct FixedSettings final : ISettingsSource {
    std::map<QString, QString> values;

    // The process scope owns the object, so the reference must not outlive that scope.
    static FixedSettings& provide()
    {
        return ProcessScope::provide<ISettingsSource>(std::make_unique<FixedSettings>());
    }

    OptionalText getProperty(const QString& key) const override
    {
        // A key with an empty text is present and gives that text; an absent key gives none.
        return values.contains(key) ? OptionalText(values.at(key)) : std::nullopt;
    }
};

} // namespace spincup

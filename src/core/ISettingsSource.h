#pragma once

#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Text.h"

namespace spincup {

/// The settings bundle, as the layer that reads it provides it to the `ProcessScope`.
class ISettingsSource {
public:
    virtual ~ISettingsSource() = default;

    /// None when the bundle lacks `key`.
    virtual OptionalText getProperty(const QString& key) const = 0;
};

/// A value straight from the bundle, past the overrides; none too while no source is provided.
OptionalText bundleSetting(const QString& key);

/// A time from the bundle; `defaultValue` when it is missing, empty, "-1" or no number.
Milliseconds timerSetting(const QString& key, Milliseconds defaultValue);

/// As `timerSetting`, for what a running timer waits: 0 or less gives `defaultValue` too.
Milliseconds periodSetting(const QString& key, Milliseconds defaultValue);

/// `value` as a log may show it: withheld when `key` names a secret.
QString loggableSetting(const QString& key, const OptionalText& value);

} // namespace spincup

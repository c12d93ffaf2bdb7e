#pragma once

#include "platform/runtime/Text.h"

#include <QHash>

namespace spincup {

/// The settings of the process: texts by key, in bundles by name. Start-up fills them; the last word holds.
class SettingsBundles {
public:
    static SettingsBundles& getInstance();

    /// None when the bundle or the key is absent.
    OptionalText lookUp(const QString& bundle, const QString& key) const;

    void set(const QString& bundle, const QString& key, const QString& value);

    /// Sets what a properties text holds: a "key=value" to a line, both trimmed, with no escapes; blank lines
    /// and those that begin with "#" are skipped. Gives the number of the first line that is none of these,
    /// and then sets nothing.
    std::optional<int> load(const QString& bundle, const QString& properties);

private:
    QHash<QString, QHash<QString, QString>> bundles_;
};

} // namespace spincup

/*
 * Keeps settings by bundle and key, filled from properties text by `load` or singly by `set`, and
 * read by `lookUp`.
 */
#include "platform/storage/SettingsBundles.h"

#include "platform/runtime/ProcessScope.h"

namespace spincup {

SettingsBundles& SettingsBundles::getInstance()
{
    return ProcessScope::instance<SettingsBundles>();
}

OptionalText SettingsBundles::lookUp(const QString& bundle, const QString& key) const
{
    const auto settings = bundles_.value(bundle);
    return settings.contains(key) ? OptionalText(settings.value(key)) : std::nullopt;
}

void SettingsBundles::set(const QString& bundle, const QString& key, const QString& value)
{
    bundles_[bundle].insert(key, value);
}

std::optional<int> SettingsBundles::load(const QString& bundle, const QString& properties)
{
    QHash<QString, QString> settings;
    int lineNumber = 0;
    for (const QString& rawLine : properties.split('\n')) {
        ++lineNumber;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype equals = line.indexOf('=');
        // A line without "=" or without a key ends the load with its number, counted from 1. Later
        // signs belong to the value: "a = b=c" sets "a" to "b=c".
        if (equals < 1)
            return lineNumber;
        settings.insert(line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
    }
    // Merged only once all lines have parsed, so a bad one leaves the bundle untouched. Keys
    // already there take the new value, and others stay.
    bundles_[bundle].insert(settings);
    return std::nullopt;
}

} // namespace spincup

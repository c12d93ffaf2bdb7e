/*
 * Reads settings from whichever source the process scope holds, and turns them into times or
 * loggable text.
 */
#include "core/ISettingsSource.h"

#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"

#include <QRegularExpression>

namespace spincup {

OptionalText bundleSetting(const QString& key)
{
    const auto* source = ProcessScope::find<ISettingsSource>();
    return source ? source->getProperty(key) : std::nullopt;
}

Milliseconds timerSetting(const QString& key, Milliseconds defaultValue)
{
    const QString text = bundleSetting(key).value_or("").trimmed();
    const double msecs = parseNumber(text);
    // Only -1 stands for "not set" here: "-5" gives -5 ms, which `periodSetting()` then replaces.
    if (text.isEmpty() || msecs == -1)
        return defaultValue;
    // Beyond this, adding the time to a clock could overflow.
    constexpr double LONGEST = 1e15;
    // NaN fails this comparison as well, so it ends in `defaultValue`.
    return std::abs(msecs) < LONGEST ? Milliseconds(toInteger<qint64>(msecs)) : defaultValue;
}

Milliseconds periodSetting(const QString& key, Milliseconds defaultValue)
{
    const Milliseconds period = timerSetting(key, defaultValue);
    return period > 0ms ? period : defaultValue;
}

QString loggableSetting(const QString& key, const OptionalText& value)
{
    // Matches anywhere in the key and in any case, so "signing-secret" is withheld.
    static const QRegularExpression secret("secret|token|password",
                                           QRegularExpression::CaseInsensitiveOption);
    return value && key.contains(secret) ? Logging::WITHHELD : toText(value);
}

} // namespace spincup

/*
 * Keeps a process-wide estimate of the server's clock, lays run-time overrides over the settings
 * bundle, and formats numbers and times for display. The clock offset and the overrides live in
 * the `ProcessScope`, so every caller sees the same ones. Server time is the scheduler's time plus
 * the last accepted offset.
 */
#include "core/StaticUtils.h"

#include "core/ISettingsSource.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/runtime/Scheduler.h"

#include <QRegularExpression>

#include <cmath>
#include <map>

namespace spincup {
namespace {

constexpr qint64 SECONDS_PER_DAY = 24 * 60 * 60;

/// How far the server's clock is ahead of the device's. One slow reply must not make the countdowns jump.
class ServerClock {
public:
    qint64 serverTimeOffset() const { return offset_; }

    void propose(qint64 offset)
    {
        const qint64 change = offset - offset_;
        // An offset of 0 counts as not yet set, so the first proposal is taken at once. After
        // that, with 200 accepted, a proposal of 900 passes directly, while 5000 has to be
        // confirmed.
        if (offset_ != 0 && std::abs(change) > BIG_DIFF_MIN_SIZE && !confirmsBigDiff(offset))
            return;
        Logging::debug("StaticUtils.serverTimeOffset: New offset=", offset, ", change=", change);
        // Any accepted offset starts the count again, so big differences must come without a small
        // one between them.
        bigDiffCount_ = 0;
        offset_ = offset;
    }

private:
    static constexpr int BIG_DIFF_MIN_SIZE = 1000;
    static constexpr int BIG_DIFF_MIN_COUNT = 5;

    bool confirmsBigDiff(qint64 offset)
    {
        // Four big differences are turned down and the fifth is accepted. They need not agree with
        // each other; the last one becomes the offset.
        if (++bigDiffCount_ < BIG_DIFF_MIN_COUNT) {
            Logging::debug("StaticUtils.serverTimeOffset: New suggested offset=", offset,
                           ", change=", offset - offset_, ", big delta count=", bigDiffCount_);
            return false;
        }
        Logging::info("StaticUtils.serverTimeOffset: New offset=", offset, " based on ", BIG_DIFF_MIN_COUNT,
                      " consecutive diffs of at least ", BIG_DIFF_MIN_SIZE, " msecs.");
        return true;
    }

    qint64 offset_ = 0;
    int bigDiffCount_ = 0;
};

struct SettingOverrides : std::map<QString, OptionalText> {};

qint64 wholeSeconds(double secs)
{
    // A time that has already passed shows as 0, not as a negative clock.
    return std::max<qint64>(toInteger<qint64>(secs), 0);
}

QString clockTime(qint64 seconds)
{
    // Hours are not wrapped at 24: 172805 seconds give "48:00:05".
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

QString wholeDays(qint64 seconds)
{
    const qint64 days = seconds / SECONDS_PER_DAY;
    return concat(days, days == 1 ? " day" : " days");
}

const char* ordinalSuffix(int value)
{
    // The remainder comes before `abs()`, which would overflow on the smallest int. 112 leaves 12,
    // one of the teens that take "th"; 1002 leaves 2 and takes "nd".
    const int lastTwoDigits = std::abs(value % 100);
    if (lastTwoDigits / 10 == 1)
        return "th";
    switch (lastTwoDigits % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

} // namespace

QDateTime StaticUtils::serverTime()
{
    return QDateTime::fromMSecsSinceEpoch(toInteger<qint64>(serverTimeMsecs()), Qt::UTC);
}

double StaticUtils::serverTimeMsecs()
{
    return scheduler().nowMsecs() +
           static_cast<double>(ProcessScope::instance<ServerClock>().serverTimeOffset());
}

void StaticUtils::setServerTime(const QDateTime& proposed)
{
    // No two clocks are 30,000 years apart, and the arithmetic on offsets stays clear of overflow.
    constexpr double FARTHEST = 1e15;
    const double ahead = static_cast<double>(proposed.toMSecsSinceEpoch()) - scheduler().nowMsecs();
    const bool isTime = proposed.isValid() && std::abs(ahead) < FARTHEST;
    // An unusable time is proposed as offset 0, the device's own clock, and has to pass the same
    // test as any other proposal.
    ProcessScope::instance<ServerClock>().propose(isTime ? toInteger<qint64>(ahead) : 0);
}

OptionalText StaticUtils::getProperty(const QString& prop, const OptionalText& defaultValue)
{
    const auto& overrides = ProcessScope::instance<SettingOverrides>();
    // Asks for the entry and not for its value, since an override that holds none must still hide
    // the bundle.
    const OptionalText value = overrides.contains(prop) ? overrides.at(prop) : bundleSetting(prop);
    Logging::debug("StaticUtils.getProperty(", prop, ",", loggableSetting(prop, defaultValue),
                   ") = ", loggableSetting(prop, value));
    return value ? value : defaultValue;
}

void StaticUtils::setProperty(const QString& prop, OptionalText value)
{
    ProcessScope::instance<SettingOverrides>().insert_or_assign(prop, std::move(value));
}

QString StaticUtils::replaceTokens(const QString& text, const std::vector<Token>& tokens)
{
    // Placeholders with other characters in the name, such as "${a b}", stay in the text as they
    // are.
    static const QRegularExpression pattern(R"(\$\{([A-Za-z0-9_'-]+)\})");
    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        // For "Hi ${name}!" this copies "Hi ", the token's text follows, and the "!" is appended
        // after the loop. Inserted text is not searched for further placeholders.
        filled += text.mid(copied, match.capturedStart() - copied);
        if (const auto token = std::ranges::find(tokens, match.captured(1), &Token::name);
            token != tokens.end())
            filled += token->text;
        copied = match.capturedEnd();
    }
    // The removal runs over the finished text, so it also reaches token values and parts of longer
    // words.
    return filled.append(text.mid(copied)).remove("undefined", Qt::CaseInsensitive);
}

int StaticUtils::getRandom(int start, int end)
{
    // From 1 to 3, a draw below 0.25 gives 1, one below 0.75 gives 2, and the rest give 3. The
    // cast keeps `end - start` from overflowing an int.
    return toInteger(roundHalfUp(scheduler().random() * (static_cast<double>(end) - start)) + start);
}

QString StaticUtils::formatSeconds(double secs)
{
    const qint64 seconds = wholeSeconds(secs);
    if (seconds < SECONDS_PER_DAY)
        return clockTime(seconds);
    // 172805 seconds leave a rest of 5, which gives "2 days - 00:00:05".
    const qint64 rest = seconds % SECONDS_PER_DAY;
    return rest == 0 ? wholeDays(seconds) : concat(wholeDays(seconds), " - ", clockTime(rest));
}

QString StaticUtils::formatSecondsToDaysOrHoursMinutesSecs(double secs)
{
    const qint64 seconds = wholeSeconds(secs);
    // From one day on the rest is dropped: 100000 seconds give "1 day".
    return seconds < SECONDS_PER_DAY ? clockTime(seconds) : wholeDays(seconds);
}

QString StaticUtils::formatSecondsToHourMinutesSecs(double secs)
{
    return clockTime(wholeSeconds(secs));
}

QString StaticUtils::formatNumberNoDecimals(double value)
{
    // The fraction goes before the change to cents, so -1234.9 becomes -123400 cents and reads
    // "-1,234".
    return formatNumberNoDecimals(AmountVO(std::trunc(value) * 100));
}

QString StaticUtils::convertIntToOrdinalString(int value)
{
    return formatNumberNoDecimals(value) + ordinalSuffix(value);
}

QString StaticUtils::formatStringInitialCap(const QString& text)
{
    // "hELLO wORLD" becomes "Hello world"; an empty text stays empty.
    return text.left(1).toUpper() + text.mid(1).toLower();
}

} // namespace spincup

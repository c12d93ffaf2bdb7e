#pragma once

#include "core/values/AmountVO.h"
#include "platform/runtime/Text.h"

#include <QQuickItem>

#include <vector>

namespace spincup {

/// The server's clock, the settings with their overrides, and the text formats that the player sees.
class StaticUtils {
public:
    /// What `${name}` stands for: the text form of any value.
    struct Token {
        Token(QString tokenName, const auto& value) : name(std::move(tokenName)), text(toText(value)) {}

        QString name;
        QString text;
    };

    StaticUtils() = delete;

    /// Every moment that comes from the server is compared with this clock, never with the device's.
    static QDateTime serverTime();
    static double serverTimeMsecs();
    /// Proposes the server's current time. A jump of over a second is believed only the fifth time in a row.
    static void setServerTime(const QDateTime& proposed);

    /// The override of `prop` if there is one, else the bundle's value; `defaultValue` in place of none.
    static OptionalText getProperty(const QString& prop, const OptionalText& defaultValue = std::nullopt);
    /// Overrides `prop` for the rest of the run. None hides the bundle's value.
    static void setProperty(const QString& prop, OptionalText value);

    /// Fills each `${name}` of `text`. A name that `tokens` lacks leaves nothing, as does the word
    /// "undefined".
    static QString replaceTokens(const QString& text, const std::vector<Token>& tokens);

    /// From `start` to `end`, both included; the two ends come up half as often as the others.
    static int getRandom(int start, int end);

    /// "01:01:01", "1 day", "2 days - 00:00:05".
    static QString formatSeconds(double secs);
    /// "01:01:01", "1 day", "2 days".
    static QString formatSecondsToDaysOrHoursMinutesSecs(double secs);
    /// "01:01:01", "48:00:05".
    static QString formatSecondsToHourMinutesSecs(double secs);

    /// Whole units with thousands separators; the fraction is cut.
    static QString formatNumberNoDecimals(double value);
    static QString formatNumberNoDecimals(AmountVO amount) { return amount.toString(false, true); }
    static QString formatNumberNoDecimals(const std::optional<AmountVO>& amount)
    {
        return formatNumberNoDecimals(amount.value_or(AmountVO()));
    }

    /// "1st", "12th", "1,002nd".
    static QString convertIntToOrdinalString(int value);
    static QString formatStringInitialCap(const QString& text);

    /// The nearest item above `child` that is a `Parent`; `child` itself counts only at the top of its tree.
    template <typename Parent>
    static Parent* getParentByClass(QQuickItem* child)
    {
        QQuickItem* item = child->parentItem() ? child->parentItem() : child;
        while (item && !dynamic_cast<Parent*>(item))
            item = item->parentItem();
        return dynamic_cast<Parent*>(item);
    }
};

} // namespace spincup

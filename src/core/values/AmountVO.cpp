/*
 * Converts between text, units and cents, which are held as a double.
 */
#include "core/values/AmountVO.h"

#include "platform/runtime/Numbers.h"

#include <cmath>

namespace spincup {
namespace {

QString groupThousands(QString digits)
{
    // Going from the right keeps the remaining positions valid: "1234567" becomes "1234,567", then
    // "1,234,567".
    for (qsizetype position = digits.size() - 3; position > 0; position -= 3)
        digits.insert(position, ',');
    return digits;
}

} // namespace

AmountVO AmountVO::parse(QString text)
{
    return parseNumberValue(parseNumber(text.remove(',')));
}

AmountVO AmountVO::parseNumberValue(double units)
{
    const double cents = roundHalfUp(units * 100);
    // NaN and infinity become 0 here, so they never reach a sum.
    return AmountVO(std::isfinite(cents) ? cents : 0);
}

AmountVO& AmountVO::divideBy(int divisor)
{
    if (divisor != 0)
        cents = roundHalfUp(cents / divisor);
    return *this;
}

QString AmountVO::toString(bool decimals, bool showCommas) const
{
    const double units = std::isfinite(cents) ? std::abs(numberValue()) : 0;
    const QStringList digits = plainDecimal(units).split('.');
    QString text = showCommas ? groupThousands(digits.first()) : digits.first();
    // Pads or cuts to two digits: "5" gives "50", "129" gives "12".
    if (decimals)
        text += '.' + digits.value(1).leftJustified(2, '0', true);
    // Keeps -50 cents from reading "-0" when decimals are off.
    const bool showsOnlyZeros = units < (decimals ? 0.01 : 1);
    return isNegative() && !showsOnlyZeros ? '-' + text : text;
}

} // namespace spincup

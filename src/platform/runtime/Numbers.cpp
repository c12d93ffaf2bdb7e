#include "platform/runtime/Numbers.h"

#include <QLocale>

#include <cmath>

namespace spincup {

double roundHalfUp(double value)
{
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

double parseNumber(QStringView text)
{
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : NOT_A_NUMBER;
}

QString plainDecimal(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace spincup

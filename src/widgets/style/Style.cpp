/*
 * Converts the loosely typed values of a style on each read, so the stored map is never changed.
 * The list getters go through `list`, which turns a single value into a list of one and a missing
 * key into an empty list. An empty list is what makes them answer their fallback.
 */
#include "widgets/style/Style.h"

#include "platform/runtime/Numbers.h"

namespace spincup {

bool Style::reads(const QString& key, const QString& word) const
{
    return text(key).compare(word, Qt::CaseInsensitive) == 0;
}

double Style::number(const QString& key, double fallback) const
{
    // "nan" parses as a number, so it is ruled out apart from the failed conversions.
    bool isNumber = false;
    const double value = values_.value(key).toDouble(&isNumber);
    return isNumber && !std::isnan(value) ? value : fallback;
}

int Style::whole(const QString& key, int fallback) const
{
    return toInteger(number(key, fallback));
}

QColor Style::color(const QString& key, const QColor& fallback) const
{
    const auto value = values_.value(key).value<QColor>();
    return value.isValid() ? value : fallback;
}

Numbers Style::numbers(const QString& key, const Numbers& fallback) const
{
    Numbers numbers;
    for (const QVariant& value : list(key))
        numbers.append(value.toDouble());
    return numbers.isEmpty() ? fallback : numbers;
}

Colors Style::colors(const QString& key, const Colors& fallback) const
{
    Colors colors;
    for (const QVariant& value : list(key))
        colors.append(value.value<QColor>());
    // A gradient needs two ends: "red" alone becomes red, red.
    if (colors.size() == 1)
        colors.append(colors.first());
    return colors.isEmpty() ? fallback : colors;
}

QVariantList Style::list(const QString& key) const
{
    if (!has(key))
        return {};
    const QVariant value = values_.value(key);
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList{value};
}

} // namespace spincup

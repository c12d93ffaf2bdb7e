/*
 * Takes attributes as UTF-8 text and builds the other readings on that text: whole numbers and
 * counts go through number(), so one fallback rule serves all three.
 */
#include "machine/contract/Xml.h"

#include <algorithm>
#include <cmath>

namespace spincup::xml {

QString text(pugi::xml_node element, const char* attribute)
{
    return QString::fromUtf8(element.attribute(attribute).value());
}

bool flag(pugi::xml_node element, const char* attribute)
{
    return text(element, attribute) == "true";
}

double number(pugi::xml_node element, const char* attribute, double fallback)
{
    const QString written = text(element, attribute);
    const double value = parseNumber(written);
    // Empty text is tested apart from the parse, so the fallback does not depend on what
    // parseNumber() makes of it. Infinity and NaN take the fallback too.
    return written.isEmpty() || !std::isfinite(value) ? fallback : value;
}

int wholeNumber(pugi::xml_node element, const char* attribute, int fallback)
{
    return toInteger(number(element, attribute, fallback));
}

int count(pugi::xml_node element, const char* attribute)
{
    return std::max(0, wholeNumber(element, attribute));
}

} // namespace spincup::xml

/*
 * Converts attribute values into text, numbers, flags and rectangles, giving the fallback, or no
 * rectangle, where the attribute is missing or empty. The fallback is returned as it is, without
 * being parsed.
 */
#include "packer/Attributes.h"

#include "packer/Expression.h"
#include "packer/Folders.h"

namespace spincup::packer {

QString Attributes::text(const char* name, const QString& fallback) const
{
    return has(name) ? element_.attribute(name).value() : fallback;
}

double Attributes::number(const char* name, double fallback) const
{
    return has(name) ? toNumber(text(name)) : fallback;
}

bool Attributes::flag(const char* name, bool fallback) const
{
    return has(name) ? isTrue(text(name)) : fallback;
}

std::optional<QRectF> Attributes::rect(const char* name) const
{
    if (!has(name))
        return std::nullopt;
    const QStringList parts = words(text(name));
    // Anything but four words is refused, with the attribute and its text in the message.
    if (parts.size() != 4)
        throw ArtError(QString("%1=\"%2\" is not \"x y width height\"").arg(name, text(name)));
    return QRectF(toNumber(parts[0]), toNumber(parts[1]), toNumber(parts[2]), toNumber(parts[3]));
}

} // namespace spincup::packer

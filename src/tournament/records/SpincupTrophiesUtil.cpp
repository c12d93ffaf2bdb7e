/*
 * Turns a trophy count into the cup value, the strip length and the picture name, all resting on
 * the same choice of value. The constructor measures the bronze picture once, and that width
 * serves every metal.
 */
#include "tournament/records/SpincupTrophiesUtil.h"

#include "platform/storage/Folders.h"

#include <QImageReader>

namespace spincup {
namespace {

constexpr int MAX_TROPHIES_IN_STRIP = 10;
constexpr double PIXELS_PER_DESIGN_UNIT = 2;

double designWidthOf(const QString& picture)
{
    const QImageReader reader(Folders::getInstance().localPath(picture).value_or(""));
    // An unreadable picture reports a width of -1, which counts as 0 here.
    return std::max(reader.size().width(), 0) / PIXELS_PER_DESIGN_UNIT;
}

} // namespace

SpincupTrophiesUtil::SpincupTrophiesUtil()
    : stripUnit_(designWidthOf(getBronzeTrophyClass()) + TROPHY_SPACING)
{}

int SpincupTrophiesUtil::getTrophyValue(int count)
{
    for (const int value : {TROPHY_VALUE_1000, TROPHY_VALUE_100, TROPHY_VALUE_10}) {
        if (count > value)
            return value;
    }
    return TROPHY_VALUE_1;
}

double SpincupTrophiesUtil::getTrophiesInStrip(int count)
{
    // 250 gives 2.5 cups of 100; 25000 would give 25 and stops at 10.
    return std::clamp<double>(static_cast<double>(count) / getTrophyValue(count), 0, MAX_TROPHIES_IN_STRIP);
}

QString SpincupTrophiesUtil::getTrophyClass(TrophyType metal, int count)
{
    return concat("ui/trophies/", metal.label(), "-", getTrophyValue(count), ".png");
}

} // namespace spincup

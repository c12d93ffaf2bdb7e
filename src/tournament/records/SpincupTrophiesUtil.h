#pragma once

#include "core/values/TrophyType.h"
#include "platform/runtime/ProcessScope.h"

namespace spincup {

/// Chooses how a count of trophies is pictured: a strip of up to ten cups, each worth 1, 10, 100 or 1000.
class SpincupTrophiesUtil {
public:
    static constexpr int TROPHY_VALUE_1 = 1;
    static constexpr int TROPHY_VALUE_10 = 10;
    static constexpr int TROPHY_VALUE_100 = 100;
    static constexpr int TROPHY_VALUE_1000 = 1000;
    static constexpr int TROPHY_SPACING = 0;

    static SpincupTrophiesUtil& getInstance() { return ProcessScope::instance<SpincupTrophiesUtil>(); }

    /// What one cup stands for. Ten cups still belong to the lower value.
    static int getTrophyValue(int count);
    /// From 0 to 10; the last cup may show in part.
    static double getTrophiesInStrip(int count);
    /// In design units.
    double getTrophiesWidth(int count) const { return stripUnit_ * getTrophiesInStrip(count); }

    /// Pictures, by their names in the art folder.
    static QString getTrophyClass(TrophyType metal, int count = 1);
    static QString getGoldTrophyClass(int count = 1) { return getTrophyClass(TrophyType::GOLD, count); }
    static QString getSilverTrophyClass(int count = 1) { return getTrophyClass(TrophyType::SILVER, count); }
    static QString getBronzeTrophyClass(int count = 1) { return getTrophyClass(TrophyType::BRONZE, count); }

private:
    friend class ProcessScope;
    SpincupTrophiesUtil();

    double stripUnit_;
};

} // namespace spincup

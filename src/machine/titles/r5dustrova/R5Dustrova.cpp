/*
 * Describes a five-reel title as data and binds its "bonusgame" clip to DustrovaBonusGame; cowboy
 * and horse stand twice on the strip.
 */
#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/r5dustrova/DustrovaBonusGame.h"

namespace spincup::titles {

Title r5dustrova()
{
    return makeTitle(FiveReelTitle{
        .name = "r5dustrova",
        .logName = "Dustrova II",
        .strip = {"cowboy", "horse", "bison", "eagle", "train", "gold", "boot", "snake", "cactus", "beer",
                  "cowboy", "scatter", "bonus", "wc", "horse"},
        .classes = {{"bonusgame", clipClass<DustrovaBonusGame>}},
    });
}

} // namespace spincup::titles

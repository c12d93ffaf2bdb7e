/*
 * Describes a five-reel title as data and binds its bonus game. The bonus symbol is listed in
 * offStrip instead of strip, where moon stands three times.
 */
#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/ufolandia/UfolandiaBonusGame.h"

namespace spincup::titles {

Title ufolandia()
{
    return makeTitle(FiveReelTitle{
        .name = "ufolandia",
        .logName = "Ufolandia",
        .strip = {"wc", "alien", "rocket", "robot", "astronaut", "cow", "planet", "satellite", "scatter",
                  "comet", "telescope", "moon", "scatter", "moon", "cow", "moon"},
        .offStrip = {"bonus"},
        .classes = {{"bonusgame", clipClass<UfolandiaBonusGame>}},
    });
}

} // namespace spincup::titles

/*
 * Describes the title "adorella" as data for `makeTitle` and adds its own bonus game. The strip
 * ends with the two symbols it begins with.
 */
#include "machine/titles/adorella/AdorellaBonusGame.h"
#include "machine/titles/common/FiveReelTitle.h"

namespace spincup::titles {

Title adorella()
{
    return makeTitle(FiveReelTitle{
        .name = "adorella",
        .logName = "Adorella II",
        .strip = {"wc", "cupid", "ring", "swan", "teddy", "rose", "champagne", "chocolate", "kiss", "letter",
                  "gift", "scatter", "bonus", "wc", "cupid"},
        .classes = {{"bonusgame", clipClass<AdorellaBonusGame>}},
    });
}

} // namespace spincup::titles

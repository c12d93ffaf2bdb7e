/*
 * Describes a five-reel title and binds two clip classes: the bonus game, and the McButtonRichento
 * buttons that it looks for when it runs an arrow.
 */
#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/richento/RichentoBonusGame.h"

namespace spincup::titles {

Title richento()
{
    return makeTitle(FiveReelTitle{
        .name = "richento",
        .logName = "Richento",
        .strip = {"wc", "bull", "bear", "jet", "yacht", "bank", "gem", "watch", "cash", "briefcase", "oil",
                  "scatter", "bonus", "wc", "gem"},
        .classes = {{"bonusgame", clipClass<RichentoBonusGame>},
                    {"McButtonRichento", clipClass<McButtonRichento>}},
    });
}

} // namespace spincup::titles

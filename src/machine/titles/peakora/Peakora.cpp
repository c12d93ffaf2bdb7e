/*
 * Builds one three-reel title from a plain description, which makeTitle turns into a Title. On the
 * strip slotg and dollar stand once, the other symbols twice.
 */
#include "machine/engine/EngineClasses.h"
#include "machine/titles/common/ThreeReelTitle.h"

namespace spincup::titles {

Title peakora()
{
    // A demo round writes its rows and its named wins side by side, so a change to one needs a
    // matching change to the other: in the second round the row "mtn wc mtn" goes with "3
    // Mountains", the wild filling the gap.
    return makeTitle(ThreeReelTitle{
        .name = "peakora",
        .multiLine = true,
        .strip = {"wc", "slotr", "slotg", "slotb", "mtn", "dollar", "coin", "gbars", "wc", "slotr", "slotb",
                  "gbars", "mtn", "coin"},
        .wildKey = "wild",
        .sounds = {{"changeCoin", concat(ENGINE_PACKAGE, ".ChangeCoinSound")},
                   {"rebuyAuto", concat(ENGINE_PACKAGE, ".RebuyAutoSound")},
                   {"smallWin", concat(ENGINE_PACKAGE, ".WinSmallSound")},
                   {"bigWin", ""}},
        .demoCycle = {
            {{"slotg coin mtn", "dollar slotb gbars", "coin mtn slotr"}},
            {{"coin slotb dollar", "gbars gbars gbars", "mtn wc mtn"},
             {{"3 Gold Bars", 10}, {"3 Mountains", 100, 3}}},
            {{"dollar mtn coin", "slotg slotg slotg", "slotb coin gbars"}, {{"3 Green Slots", 100}}},
            {{"slotb gbars slotr", "mtn mtn mtn", "coin dollar slotg"}, {{"3 Mountains", 0}}, 4},
            {{"mtn slotr coin", "gbars dollar slotb", "slotg coin mtn"}, {{"1 Gold Bar", 1}}},
        }});
}

} // namespace spincup::titles

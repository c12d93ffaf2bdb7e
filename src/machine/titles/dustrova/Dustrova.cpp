/*
 * Describes a multi-line three-reel title as plain data and leaves the building to makeTitle; the
 * demo cycle has five answers, the first of them without a win.
 */
#include "machine/titles/common/ThreeReelTitle.h"

namespace spincup::titles {

Title dustrova()
{
    // The two sound entries replace the usual win classes with ones from the title's package. At 2
    // coins "3 Picks" pays 50 * 2 = 100 credits, on payline 1 as the entry names no other.
    return makeTitle(
        ThreeReelTitle{.name = "dustrova",
                       .multiLine = true,
                       .strip = {"wc", "badge", "hat", "gun", "boot", "pick", "skull", "wc", "free", "wc",
                                 "badge", "hat", "gun", "boot"},
                       .sounds = {{"bigWin", "dustrovaWinBig"}, {"smallWin", "dustrovaWinSmall"}},
                       .demoCycle = {
                           {{"badge boot skull", "hat pick gun", "free skull badge"}},
                           {{"gun badge boot", "pick pick pick", "skull hat free"}, {{"3 Picks", 50}}},
                           {{"boot skull badge", "hat hat hat", "pick gun boot"}, {{"3 Hats", 500}}},
                           {{"free hat pick", "gun gun gun", "badge boot skull"}, {{"3 Guns", 100}}},
                           {{"pick gun hat", "skull skull skull", "boot free badge"}, {{"3 Skulls", 1}}},
                       }});
}

} // namespace spincup::titles

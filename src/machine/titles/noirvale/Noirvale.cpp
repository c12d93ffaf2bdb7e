/*
 * Describes a single-line three-reel title as plain data, with five demo answers and the usual
 * sounds.
 */
#include "machine/titles/common/ThreeReelTitle.h"

namespace spincup::titles {

Title noirvale()
{
    // With wildKey "wild" the pay table's wildcard picture is "PT_noirvale_wild", while the reel
    // one is "noirvale_wc". "1 Black Hat" has factor 1, so at 3 coins it pays 3 credits.
    return makeTitle(
        ThreeReelTitle{.name = "noirvale",
                       .strip = {"wc", "what", "gun", "gavel", "cuffs", "cash", "car", "bhat", "wc", "what",
                                 "gavel", "bhat", "cuffs", "car"},
                       .wildKey = "wild",
                       .demoCycle = {
                           {{"what cash gun", "car gavel cuffs", "gun bhat what"}},
                           {{"cash gun cuffs", "bhat bhat bhat", "gavel car what"}, {{"3 Black Hats", 10}}},
                           {{"car what gavel", "gun gun gun", "cuffs cash bhat"}, {{"3 Guns", 100}}},
                           {{"gavel car cash", "cuffs cuffs cuffs", "what wc gun"}},
                           {{"gun cuffs what", "bhat cash car", "wc gavel cuffs"}, {{"1 Black Hat", 1}}},
                       }});
}

} // namespace spincup::titles

/*
 * Describes a single-line three-reel title as plain data, with a cycle of seven demo answers, so
 * counter 7 starts it again.
 */
#include "machine/titles/common/ThreeReelTitle.h"

namespace spincup::titles {

Title orchava()
{
    // "wildora" is not the id that wildKey replaces, so its pay table picture is
    // "PT_orchava_wildora". "3 Melons" has factor 0 and brings 4 free spins instead of credits.
    return makeTitle(ThreeReelTitle{
        .name = "orchava",
        .strip = {"cherries", "grapes", "lime", "pear", "purple", "straw", "melon", "wildora", "cherries",
                  "grapes", "lime", "pear", "purple", "straw"},
        .demoCycle = {
            {{"grapes melon straw", "lime pear purple", "pear wildora cherries"}},
            {{"straw lime melon", "melon melon grapes", "cherries purple lime"}},
            {{"wildora cherries pear", "pear grapes straw", "purple straw melon"}},
            {{"cherries lime purple", "grapes grapes grapes", "melon straw pear"}, {{"3 Grapes", 10}}},
            {{"purple pear lime", "straw straw straw", "grapes melon cherries"}, {{"3 Strawberries", 50}}},
            {{"straw cherries pear", "melon melon melon", "lime grapes wildora"}, {{"3 Melons", 0}}, 4},
            {{"pear purple grapes", "cherries lime melon", "straw wildora lime"}, {{"1 Cherries", 1}}},
        }});
}

} // namespace spincup::titles

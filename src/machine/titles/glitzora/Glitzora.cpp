/*
 * Describes a single-line three-reel title as plain data, with its own wildcard key, a silent
 * shake and fewer loop repeats than the default.
 */
#include "machine/titles/common/ThreeReelTitle.h"

namespace spincup::titles {

Title glitzora()
{
    // The empty text for shake keeps the default reel stop sound from being used. "3 Boxes of
    // Chocolates" pays 0 credits and brings 2 free spins instead.
    return makeTitle(ThreeReelTitle{
        .name = "glitzora",
        .strip = {"wc", "champ", "dollar", "pearl", "choco", "dia", "rings", "berries", "wc", "champ",
                  "pearl", "berries", "choco", "rings"},
        .wildKey = "wild",
        .sounds = {{"shake", ""}},
        .loops = 9999,
        .demoCycle = {
            {{"pearl dia champ", "rings choco dollar", "champ berries pearl"}},
            {{"dia pearl rings", "berries berries berries", "choco champ dollar"}, {{"3 Strawberries", 10}}},
            {{"champ rings choco", "dollar dollar dollar", "pearl berries dia"}, {{"3 Dollar Signs", 500}}},
            {{"rings dollar pearl", "choco choco choco", "dia wc champ"}, {{"3 Boxes of Chocolates", 0}}, 2},
            {{"choco champ dia", "berries pearl rings", "wc dollar choco"}, {{"1 Strawberry", 1}}},
        }});
}

} // namespace spincup::titles

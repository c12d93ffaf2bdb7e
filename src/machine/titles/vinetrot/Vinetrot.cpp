/*
 * Describes a five-reel title by its names and a strip of 13 different symbols, binding no clip
 * classes.
 */
#include "machine/titles/common/FiveReelTitle.h"

namespace spincup::titles {

Title vinetrot()
{
    return makeTitle(FiveReelTitle{
        .name = "vinetrot",
        .logName = "Vinetrot",
        .strip = {"tiger", "gorilla", "elephant", "parrot", "monkey", "snake", "frog", "hibiscus", "banana",
                  "coconut", "scatter", "bonussymbol", "wc"},
    });
}

} // namespace spincup::titles

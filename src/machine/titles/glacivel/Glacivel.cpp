/*
 * Sets up a hole bonus game with a penguin as its figure and registers it with a five-reel title;
 * the course of a pick comes from HoleBonusGame.
 */
#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/common/HoleBonusGame.h"

namespace spincup::titles {
namespace {

/// A penguin dives into the picked hole in the ice.
class GlacivelBonusGame : public HoleBonusGame {
public:
    // The names select the win clip's class and the figure's clip and segment, so they must match
    // the title's artwork.
    explicit GlacivelBonusGame(ClipArt art)
        : HoleBonusGame(std::move(art), {.game = "GlacivelBonusGame",
                                         .winClipClass = "com.korvane.reelkit.r5glacivel.BonusWinMC",
                                         .figure = {.clip = "penguinMC", .segment = "hole"}})
    {}
};

} // namespace

Title glacivel()
{
    return makeTitle(FiveReelTitle{
        .name = "glacivel",
        .logName = "Glacivel II",
        .strip = {"wc", "scatter", "penguin", "bear", "whale", "seal", "snowman", "sled", "skate", "mittens",
                  "fish", "scatter", "bonus", "wc", "bear"},
        .offStrip = {"snowflake"},
        .classes = {{"bonusgame", clipClass<GlacivelBonusGame>}},
    });
}

} // namespace spincup::titles

/*
 * Describes the title "bigtopia" and sets up its bonus game, which is `HoleBonusGame` with other
 * names. The buttons come from the engine's `OnePickButton`, registered under a name of this
 * title's package.
 */
#include "machine/engine/bonus/OnePickButton.h"
#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/common/HoleBonusGame.h"

namespace spincup::titles {
namespace {

/// A cannon shoots a ball through the picked hole.
class BigtopiaBonusGame : public HoleBonusGame {
public:
    // The figure's segment label gets the field's number added, so a pick of field 3 plays
    // "target3" on "ballMC".
    explicit BigtopiaBonusGame(ClipArt art)
        : HoleBonusGame(std::move(art), {.game = "BigtopiaBonusGame",
                                         .winClipClass = "com.korvane.reelkit.r5bigtopia.BonusWinMC",
                                         .figure = {.clip = "ballMC", .segment = "target"}})
    {}
};

} // namespace

Title bigtopia()
{
    return makeTitle(FiveReelTitle{
        .name = "bigtopia",
        .logName = "Bigtopia",
        .strip = {"wc", "scatter", "bonus", "clown", "lion", "elephant", "seal", "tent", "tophat", "drum",
                  "popcorn", "balloon", "ticket"},
        .demoDecimals = true,
        .classes = {{"bonusgame", clipClass<BigtopiaBonusGame>},
                    {"BigtopiaMcButton", clipClass<OnePickButton>}},
    });
}

} // namespace spincup::titles

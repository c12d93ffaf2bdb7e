/*
 * Describes the three-reel title "anglevo" as data for `makeTitle`: its strip, sounds and demo
 * spins. The strip ends with the six symbols it begins with. One sound is taken from the package
 * of another title, "noirvale".
 */
#include "machine/titles/common/Package.h"
#include "machine/titles/common/ThreeReelTitle.h"

namespace spincup::titles {

// In the demo cycle the first spin has no win. The other four have three equal symbols in their
// middle group, and name the win that belongs to them.
Title anglevo()
{
    return makeTitle(ThreeReelTitle{
        .name = "anglevo",
        .multiLine = true,
        .strip = {"wc", "fish1", "fish2", "fish3", "fish4", "fish5", "free", "jackpot", "wc", "fish1",
                  "fish2", "fish3", "fish4", "fish5"},
        .sounds = {{"spinButton", ""},
                   {"shake", ""},
                   {"bigWin", "anglevoWinBig"},
                   {"smallWin", "anglevoWinSmall"},
                   {"nuclearAlarm", packageOf("noirvale") + ".EmergencyAlarm"}},
        .loops = 9999,
        .demoCycle = {
            {{"fish1 fish4 free", "fish3 fish5 fish2", "jackpot fish2 fish4"}},
            {{"fish2 free fish1", "fish4 fish4 fish4", "fish5 fish3 jackpot"}, {{"3 Fish4", 50}}},
            {{"fish5 fish1 fish3", "jackpot jackpot jackpot", "fish2 fish4 free"}, {{"3 Jackpot", 10000}}},
            {{"free fish2 fish5", "fish3 fish3 fish3", "fish1 jackpot fish4"}, {{"3 Fish3", 100}}},
            {{"fish4 fish3 fish2", "fish5 fish5 fish5", "free fish1 fish3"}, {{"3 Fish5", 1}}},
        }});
}

} // namespace spincup::titles

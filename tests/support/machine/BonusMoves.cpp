/*
 * Looks up the bonus moves of a title by its name, overriding one step for two unusual titles and
 * giving every other title the defaults.
 */
#include "support/machine/BonusMoves.h"

namespace spincup {

BonusMoves BonusMoves::of(const QString& title)
{
    const std::map<QString, BonusMoves> unusual{
        {"corsavel", {.open = [](HostedMachine& m) { m.click("toppanel.bonusgameMC.islandTwo"); }}},
        {"r5noirvale", {.release = [](HostedMachine& m) { m.click("toppanel.bonusgameMC.handle"); }}},
    };
    const auto found = unusual.find(title);
    return found == unusual.end() ? BonusMoves() : found->second;
}

} // namespace spincup

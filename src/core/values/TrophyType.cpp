/*
 * Supplies the names and descriptions of the trophies, with an entry for UNDEFINED so that the
 * default value has a label too.
 */
#include "core/values/TrophyType.h"

namespace spincup {

std::span<const EnumerationRow> TrophyType::getList()
{
    static constexpr EnumerationRow rows[] = {
        {UNDEFINED, "undefined", "Please choose a valid type"},
        {GOLD, "gold", "A gold trophy"},
        {SILVER, "silver", "A silver trophy"},
        {BRONZE, "bronze", "A bronze trophy"},
    };
    return rows;
}

} // namespace spincup

/*
 * Supplies the rows for the `Enumeration` lookups, with labels shorter than the enumerator names:
 * `RELOAD_OPTION_APP` is found as "APP".
 */
#include "core/values/ExternalMessageOption.h"

namespace spincup {

std::span<const EnumerationRow> ExternalMessageOption::getList()
{
    static constexpr EnumerationRow rows[] = {
        {DEFAULT_OPTION, "DEFAULT_OPTION", "Unknown Option"},
        {RELOAD_OPTION_APP, "APP", "APP reload"},
        {RELOAD_OPTION_BROWSER, "BROWSER", "BROWSER reload"},
    };
    return rows;
}

} // namespace spincup

/*
 * Supplies the rows that the `Enumeration` lookups search, and the icon paths.
 */
#include "core/values/Currency.h"

namespace spincup {

std::span<const EnumerationRow> Currency::getList()
{
    // Static, because the returned span only points at the rows.
    static constexpr EnumerationRow rows[] = {
        {FUNMON, "FUNMON", "Fun money"},
        {USD, "USD", "US Dollars"},
        {EUR, "EUR", "Euro"},
        {CASH, "CASH", "Cash"},
        {GOLD, "GOLD", "Gold"},
        {POINTS, "POINTS", "Points"},
        {FB_CREDIT, "FB_CREDIT", "Facebook Credits"},
    };
    return rows;
}

// Works on the bare code, so codes without a row are accepted and give none.
OptionalText Currency::getIcon(int code)
{
    switch (code) {
    case CASH: return "ui/icons/cash.png";
    case GOLD: return "ui/icons/gold.png";
    case POINTS: return "ui/icons/points.png";
    default: return std::nullopt;
    }
}

} // namespace spincup

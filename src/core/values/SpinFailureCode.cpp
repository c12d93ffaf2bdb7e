/*
 * Supplies the label and readable description of each spin refusal from a static table, which
 * outlives the span handed out.
 */
#include "core/values/SpinFailureCode.h"

namespace spincup {

std::span<const EnumerationRow> SpinFailureCode::getList()
{
    static constexpr EnumerationRow rows[] = {
        {UNKNOWN_FAILURE, "UNKNOWN_FAILURE", "Unknown Failure"},
        {NOT_ENOUGH_CREDITS, "NOT_ENOUGH_CREDITS", "Not Enough Credits"},
        {TOO_LARGE_BET, "TOO_LARGE_BET", "Too Large Bet"},
    };
    return rows;
}

} // namespace spincup

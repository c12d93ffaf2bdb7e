/*
 * Lists the message types with the label and description that belong to each code. The rows are
 * static because the returned span refers to them without owning them.
 */
#include "core/values/ExternalMessageType.h"

namespace spincup {

std::span<const EnumerationRow> ExternalMessageType::getList()
{
    // Labels are not always the enumerator names: `APP_EXIT` is "EXIT", and the `SPINCUP_` rows
    // drop that prefix, so `SPINCUP_BUYIN` is "BUYIN". A lookup in `Enumeration` stops at the
    // first match, so a new row needs a code and a label that no other row has.
    static constexpr EnumerationRow rows[] = {
        {DEFAULT_MSG, "DEFAULT_MSG", "Unknown Message Type"},
        {APP_EXIT, "EXIT", "Application Exit Requested"},
        {APP_RELOAD, "RELOAD", "Application Reload"},
        {INVITE_FRIENDS, "INVITE_FRIENDS", "Player Invite Friends"},
        {FB_CREDITS, "FB_CREDITS", "Player Buy Funds from FB Credits"},
        {FB_CREDITS_REPLY, "FB_CREDITS_REPLY", "Players response from FB Credits Request"},
        {REFRESH_ACCOUNT, "REFRESH_ACCOUNT", "Incoming trigger to refresh account(s) balance"},
        {TOGGLE_LIKE_DIV, "TOGGLE_LIKE_DIV", "Toggle display of the like button div"},
        {SPINCUP_BUYIN, "BUYIN", "Tourney Player Register/Playon"},
        {SPINCUP_SPIN_WIN, "SPIN_WIN", "Tourney Player Spin Win"},
        {SPINCUP_TOURNAMENT_PRIZE, "TOURNAMENT_PRIZE", "Tourney Player Won Tourney prize"},
        {SPINCUP_TOP_10, "TOP_10", "Tourney Player Got In Top 10"},
        {SPINCUP_TOP_100, "TOP_100", "Tourney Player Got In Top 100"},
        {SPINCUP_TOURNAMENT_ACHIEVEMENT, "TOURNAMENT_ACHIEVEMENT", "Tourney Player Won Tourney Achievement"},
        {SPINCUP_LEADERBOARD_ACHIEVEMENT, "LEADERBOARD_ACHIEVEMENT",
         "Tourney Player Won Leaderboard Achievement"},
        {SPINCUP_POWER_USE, "POWER_USE", "Tourney Player Used Power"},
        {SPINCUP_ADD_FUNDS, "ADD_FUNDS", "Tourney Player Needs Funds"},
    };
    return rows;
}

} // namespace spincup

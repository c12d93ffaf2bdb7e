/*
 * Lists the menu actions with their labels and descriptions, and turns raw codes into actions
 * while logging the attempt. A code goes through getAction, which leaves the lookup to getType and
 * adds only the log lines. The table feeds the text output too, so an action without a row here
 * prints as a bare number.
 */
#include "core/values/TopMenuAction.h"

#include "platform/runtime/Logging.h"

namespace spincup {

std::span<const EnumerationRow> TopMenuAction::getList()
{
    // Static, since the span returned below does not own the rows. Labels are not unique: "Main
    // Lobby Screen" stands for both 101 and 500, and "Play Screen" for 103 and 511. Tell actions
    // apart by code, or by description when reading a log.
    static constexpr EnumerationRow rows[] = {
        {PAGE_LUMAFOLD_MAIN_LOBBY_ACTION, "Main Lobby Screen", "Activate Lumafold Main Lobby Page"},
        {PAGE_LUMAFOLD_PLAY_LOBBY_ACTION, "Play Lobby Screen", "Activate Lumafold Play Lobby Page"},
        {PAGE_LUMAFOLD_PLAY_ACTION, "Play Screen", "Activate Lumafold Play Page"},
        {PAGE_LUMAFOLD_HF_ACTION, "Harrowfin Screen", "Activate Lumafold Harrowfin Page"},
        {PAGE_LUMAFOLD_CASHIER_ACTION, "Cashier Screen", "Activate Lumafold Cashier Page"},
        {PAGE_LUMAFOLD_EXT_ACTION, "Ext Screen", "Activate Lumafold Native Extensions Page"},
        {GET_CASH_ACTION, "Cash Window", "Open Get Cash Window"},
        {GET_GOLD_ACTION, "Gold Window", "Open Get Gold Window"},
        {MUTE_SOUND_ACTION, "Toggle sound", "Toggle sound"},
        {TOGGLE_FULLSCREEN_ACTION, "Toggle Fullscreen", "Toggle Fullscreen"},
        {OPEN_MENU, "Open Menu", "Open Menu"},
        {EXIT_ACTION, "Exit Application", "Exit Application"},
        {PAGE_SPINCUP_MAIN_LOBBY_ACTION, "Main Lobby Screen", "Activate Spincup Main Lobby Page"},
        {PAGE_SPINCUP_PLAY_LOBBY_ACTION, "Play Lobby Screen", "Activate Spincup Play Lobby Page"},
        {PAGE_SPINCUP_PLAY_ACTION, "Play Screen", "Activate Spincup Play Page"},
        {PAGE_SPINCUP_DETAILS_ACTION, "Details Screen", "Activate Spincup Details Page"},
        {PAGE_SPINCUP_RESULTS_ACTION, "Results Screen", "Activate Spincup Results Page"},
        {PAGE_SPINCUP_RESULTS_TOP100_ACTION, "Results Detail Screen", "Activate Spincup Results Top100 Page"},
        {PAGE_SPINCUP_LEADERBOARD_LOBBY_ACTION, "Leaderboard Lobby Screen",
         "Activate Leaderboard Lobby Page"},
        {PAGE_SPINCUP_LEADERBOARD_RANKS_ACTION, "Leaderboard Ranks Screen",
         "Activate Leaderboard Ranks Page"},
        {PAGE_SPINCUP_ACHIEVEMENTS_ACTION, "Achievements Screen", "Activate Spincup Achievements Page"},
        {PAGE_SPINCUP_CASHIER_ACTION, "Cashier Screen", "Activate Spincup Cashier Page"},
        {PAGE_SPINCUP_TEST_ACTION, "Test Screen", "Activate Spincup Test Page"},
        {PAGE_SPINCUP_HELP_ACTION, "Help Screen", "Activate Spincup Help Page"},
        {PAGE_SPINCUP_HF_ACTION, "Harrowfin Screen", "Activate Spincup Harrowfin Page"},
    };
    return rows;
}

std::optional<TopMenuAction> TopMenuAction::getAction(int code)
{
    // Logged before the lookup, so the code shows up in the debug log whether or not it is valid.
    Logging::debug("TopMenuAction.getAction(", code, ")");
    const auto action = getType(code);
    // An unknown code is no error here: it is noted at info level and the caller receives an empty
    // optional, which it has to check.
    if (!action)
        Logging::info("TopMenuAction:getAction(): No valid action found: ", code);
    return action;
}

QString TopMenuAction::toString() const
{
    // There is no row for a default-made action, so the pointer is tested before each use.
    // MUTE_SOUND_ACTION gives "203, Toggle sound, Toggle sound"; the default gives "-1, , ".
    const EnumerationRow* row = findRow(data_);
    return concat(data_, ", ", row ? row->label : "", ", ", row ? row->description : "");
}

} // namespace spincup

/*
 * Holds the title and the way back of each page, one row per page id, so the rows stand in the
 * order of makePages().
 */
#include "shell/navigation/ScreenVO.h"

#include "tournament/lobby/SpincupNavigation.h"

namespace spincup {

ScreenTable makeScreenTable()
{
    using enum TopMenuAction::Row;
    using Page = SpincupNavigation;
    // For the pages that lead back to the main lobby. The two rows with EXIT_ACTION name no page,
    // and their backLinkIndex stays 0.
    const auto belowHome = [](const char* name) {
        return ScreenVO{name, PAGE_SPINCUP_MAIN_LOBBY_ACTION, Page::SPINCUP_MAIN_LOBBY_SCREEN};
    };
    return {
        {"Home", EXIT_ACTION},
        belowHome("Tournaments"),
        {"Tourney Details", PAGE_SPINCUP_PLAY_LOBBY_ACTION, Page::SPINCUP_PLAY_LOBBY_SCREEN},
        {"Play", PAGE_SPINCUP_DETAILS_ACTION, Page::SPINCUP_DETAILS_SCREEN},
        belowHome("Results"),
        belowHome("Leaderboards"),
        belowHome("Achievements"),
        belowHome("Cash & Gold"),
        belowHome("Test"),
        belowHome("Help"),
        {"Leaderboards", PAGE_SPINCUP_LEADERBOARD_LOBBY_ACTION, Page::SPINCUP_LEADERBOARD_LOBBY_SCREEN},
        {"Results", PAGE_SPINCUP_RESULTS_ACTION, Page::SPINCUP_RESULTS_SCREEN},
        belowHome("Harrowfin"),
        {"Login", EXIT_ACTION},
    };
}

const ScreenVO* getScreen(const ScreenTable& table, int index)
{
    // With fourteen rows, 13 is the last valid index. The pointer reaches into the caller's table
    // and is good for as long as that is.
    return index >= 0 && index < std::ssize(table) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace spincup

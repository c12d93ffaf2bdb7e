/*
 * Identifies what a menu entry asks for by a number that can be passed around as a plain value.
 * The Lumafold pages use 101 to 106, window and sound actions 201 to 206, and the Spincup pages
 * 500 to 581. Raw numbers come in through getAction, while code that knows its action uses a row
 * directly.
 */
#pragma once

#include "core/values/Enumeration.h"

namespace spincup {

/// A request to change the screen or to act on the window.
class TopMenuAction : public Enumeration<TopMenuAction> {
public:
    enum Row {
        PAGE_LUMAFOLD_MAIN_LOBBY_ACTION = 101,
        PAGE_LUMAFOLD_PLAY_LOBBY_ACTION = 102,
        PAGE_LUMAFOLD_PLAY_ACTION = 103,
        PAGE_LUMAFOLD_HF_ACTION = 104,
        PAGE_LUMAFOLD_CASHIER_ACTION = 105,
        PAGE_LUMAFOLD_EXT_ACTION = 106,
        GET_CASH_ACTION = 201,
        GET_GOLD_ACTION = 202,
        MUTE_SOUND_ACTION = 203,
        TOGGLE_FULLSCREEN_ACTION = 204,
        OPEN_MENU = 205,
        EXIT_ACTION = 206,
        PAGE_SPINCUP_MAIN_LOBBY_ACTION = 500,
        PAGE_SPINCUP_PLAY_LOBBY_ACTION = 510,
        PAGE_SPINCUP_PLAY_ACTION = 511,
        PAGE_SPINCUP_DETAILS_ACTION = 512,
        PAGE_SPINCUP_RESULTS_ACTION = 520,
        PAGE_SPINCUP_RESULTS_TOP100_ACTION = 521,
        PAGE_SPINCUP_LEADERBOARD_LOBBY_ACTION = 530,
        PAGE_SPINCUP_LEADERBOARD_RANKS_ACTION = 531,
        PAGE_SPINCUP_ACHIEVEMENTS_ACTION = 540,
        PAGE_SPINCUP_CASHIER_ACTION = 560,
        PAGE_SPINCUP_TEST_ACTION = 570,
        PAGE_SPINCUP_HELP_ACTION = 580,
        PAGE_SPINCUP_HF_ACTION = 581,
    };

    // No action is numbered -1, so a default value matches no row and asks for nothing.
    constexpr TopMenuAction() : Enumeration(-1) {}
    constexpr TopMenuAction(Row row) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();
    /// As `getType`, and logged.
    static std::optional<TopMenuAction> getAction(int code);

    // Gives code, label and description together, because several labels are shared by two
    // actions.
    QString toString() const;
};

} // namespace spincup

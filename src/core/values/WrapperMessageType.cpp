/*
 * Holds the table of messages that pass between the app and the wrapper around it. The
 * descriptions show the direction: the rows from INIT_SETTINGS to RECEIVE_ERROR come from the
 * wrapper, and those starting with SEND go to it.
 */
#include "core/values/WrapperMessageType.h"

namespace spincup {

std::span<const EnumerationRow> WrapperMessageType::getList()
{
    // Each label repeats its enum name exactly, so renaming a row means changing both. The array
    // is static because the caller receives only a view of it; a local one would be gone once the
    // function returned.
    static constexpr EnumerationRow rows[] = {
        {DEFAULT_MSG, "DEFAULT_MSG", "Unknown Message Type"},
        {INIT_SETTINGS, "INIT_SETTINGS", "Wrappper initiates communication."},
        {PLAY_GAME, "PLAY_GAME", "Wrapper requests the game to run."},
        {PAUSE_GAME, "PAUSE_GAME", "Wrapper requests the game to pause."},
        {QUIT_GAME, "QUIT_GAME", "Wrapper requests the game to end."},
        {DESTROY, "DESTROY", "Wrapper requests the app to terminate."},
        {RELOAD, "RELOAD", "Wrapper requests the app to terminate."},
        {UPDATE_BALANCE, "UPDATE_BALANCE", "Wrapper sends amount and currency to add or set."},
        {RECEIVE_CUSTOM_DATA, "RECEIVE_CUSTOM_DATA", "Wrapper sends a custom data msg."},
        {RECEIVE_ERROR, "RECEIVE_ERROR", "Wrapper reports an error."},
        {SEND_CUSTOM_DATA, "SEND_CUSTOM_DATA", "Send a custom data msg to the wrapper."},
        {SEND_LEVEL_UP, "SEND_LEVEL_UP", "Inform the wrapper of a levelup."},
        {SEND_ACTIVATE_CASHIER, "SEND_ACTIVATE_CASHIER", "Ask the wrapper to activate the Cashier screen."},
        {SEND_USER_STATS, "SEND_USER_STATS", "Report user stats to the wrapper."},
        {SEND_BIG_WIN, "SEND_BIG_WIN", "Inform the wrapper about a big spin win."},
        {SEND_TRACKING_EVENT, "SEND_TRACKING_EVENT",
         "Send a message to the wrapper to track specific user actions."},
    };
    return rows;
}

} // namespace spincup

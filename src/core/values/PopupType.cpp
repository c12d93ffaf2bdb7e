/*
 * Holds the table that links each popup code to its label. The numbers come from the Row enum, so
 * a new popup needs an entry both there and here.
 */
#include "core/values/PopupType.h"

namespace spincup {

std::span<const EnumerationRow> PopupType::getList()
{
    // Static, because the returned span only points at the rows and must stay valid after the
    // call. Only UNKNOWN has a description. Labels don't always follow the enum names:
    // LFD_MENU_POPUP reads "LFD MENU", while LFD_BUYIN_POPUP keeps its last word.
    static constexpr EnumerationRow rows[] = {
        {UNKNOWN, "UNKNOWN", "This is an Unkwonn popup type"},
        {PLAYER_MESSAGE_POPUP, "PLAYER MESSAGE POPUP"},
        {ERROR_POPUP, "KVN ERROR POPUP"},
        {GENERIC_MESSAGE_POPUP, "GENERIC MESSAGE POPUP"},
        {INFO_POPUP, "INFO POPUP"},
        {EXIT_OFFER_POPUP, "EXIT OFFER POPUP"},
        {UPGRADE_NEEDED_POPUP, "UPGRADE NEEDED POPUP"},
        {LFD_NOT_ENOUGH_FUNDS_POPUP, "LFD NOT ENOUGH FUNDS"},
        {LFD_UPDATE_HOF_POPUP, "LFD UPDATE HOF"},
        {LFD_BUY_POWERUP_POPUP, "LFD BUY POWERUP"},
        {LFD_MENU_POPUP, "LFD MENU"},
        {LFD_CLOSE_SLOT_POPUP, "LFD CLOSE SLOT"},
        {LFD_EXIT_POPUP, "LFD EXIT"},
        {LFD_BUYIN_POPUP, "LFD BUYIN POPUP"},
        {LFD_LEVEL_UP_POPUP, "LFD LEVEL UP"},
        {LFD_UNLOCK_POPUP, "LFD UNLOCK"},
        {QRB_BUY_POWERUP_POPUP, "QRB BUY POWERUP"},
        {QRB_NOT_ENOUGH_FUNDS_POPUP, "QRB NOT ENOUGH FUNDS"},
        {QRB_SPECIAL_OFFER_POPUP, "QRB SPECIAL OFFER"},
        {QRB_EXIT_POPUP, "QRB EXIT"},
        {QRB_CHANGE_NICK_POPUP, "QRB CHANGE NICK"},
    };
    return rows;
}

} // namespace spincup

/*
 * Numbers the popups so that they can be compared and looked up as plain values. The codes come in
 * three blocks, general ones from 0, LFD from 10 and QRB from 30, with unused numbers after the
 * first two.
 */
#pragma once

#include "core/values/Enumeration.h"

namespace spincup {

/// The kinds of popup, by which the popup stack is asked what is open.
class PopupType : public Enumeration<PopupType> {
public:
    enum Row {
        UNKNOWN = 0,
        PLAYER_MESSAGE_POPUP = 1,
        ERROR_POPUP = 2,
        GENERIC_MESSAGE_POPUP = 3,
        INFO_POPUP = 4,
        EXIT_OFFER_POPUP = 5,
        UPGRADE_NEEDED_POPUP = 6,
        LFD_NOT_ENOUGH_FUNDS_POPUP = 10,
        LFD_UPDATE_HOF_POPUP = 11,
        LFD_BUY_POWERUP_POPUP = 12,
        LFD_MENU_POPUP = 13,
        LFD_CLOSE_SLOT_POPUP = 14,
        LFD_EXIT_POPUP = 15,
        LFD_BUYIN_POPUP = 16,
        LFD_LEVEL_UP_POPUP = 17,
        LFD_UNLOCK_POPUP = 18,
        QRB_BUY_POWERUP_POPUP = 30,
        QRB_NOT_ENOUGH_FUNDS_POPUP = 31,
        QRB_SPECIAL_OFFER_POPUP = 32,
        QRB_EXIT_POPUP = 33,
        QRB_CHANGE_NICK_POPUP = 34,
    };

    // A row converts without a cast, and a default value is UNKNOWN rather than a real popup.
    constexpr PopupType(Row row = UNKNOWN) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();
};

} // namespace spincup

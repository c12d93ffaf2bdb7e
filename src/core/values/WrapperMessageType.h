/*
 * Fixes one number for each kind of message, through the shared Enumeration base.
 */
#pragma once

#include "core/values/Enumeration.h"

namespace spincup {

/// The messages on the bus between the app and a hosting wrapper.
class WrapperMessageType : public Enumeration<WrapperMessageType> {
public:
    enum Row {
        DEFAULT_MSG = 0,
        INIT_SETTINGS = 1,
        PLAY_GAME = 2,
        PAUSE_GAME = 3,
        QUIT_GAME = 4,
        DESTROY = 5,
        RELOAD = 6,
        UPDATE_BALANCE = 7,
        RECEIVE_CUSTOM_DATA = 8,
        RECEIVE_ERROR = 9,
        SEND_CUSTOM_DATA = 20,
        SEND_LEVEL_UP = 21,
        SEND_ACTIVATE_CASHIER = 22,
        SEND_USER_STATS = 23,
        SEND_BIG_WIN = 24,
        SEND_TRACKING_EVENT = 25,
    };

    // Not explicit, so a bare Row such as PLAY_GAME converts wherever a WrapperMessageType is
    // expected; with no argument the value is DEFAULT_MSG, 0.
    constexpr WrapperMessageType(Row row = DEFAULT_MSG) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();
};

} // namespace spincup

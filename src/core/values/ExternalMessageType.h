/*
 * Gives each kind of page message a fixed number, wrapped in a small value type that shares its
 * lookups with the other enumerations. The general kinds hold 0 to 7 and the SPINCUP kinds 101 to
 * 109, so either group can grow without renumbering the other.
 */
#pragma once

#include "core/values/Enumeration.h"

namespace spincup {

/// The messages exchanged with a page that hosts the app.
class ExternalMessageType : public Enumeration<ExternalMessageType> {
public:
    enum Row {
        DEFAULT_MSG = 0,
        APP_EXIT = 1,
        APP_RELOAD = 2,
        INVITE_FRIENDS = 3,
        FB_CREDITS = 4,
        FB_CREDITS_REPLY = 5,
        REFRESH_ACCOUNT = 6,
        TOGGLE_LIKE_DIV = 7,
        SPINCUP_BUYIN = 101,
        SPINCUP_SPIN_WIN = 102,
        SPINCUP_TOURNAMENT_PRIZE = 103,
        SPINCUP_TOP_10 = 104,
        SPINCUP_TOP_100 = 105,
        SPINCUP_TOURNAMENT_ACHIEVEMENT = 106,
        SPINCUP_LEADERBOARD_ACHIEVEMENT = 107,
        SPINCUP_POWER_USE = 108,
        SPINCUP_ADD_FUNDS = 109,
    };

    // Not explicit, so a bare row such as APP_EXIT converts by itself; without an argument the
    // value is DEFAULT_MSG, code 0.
    constexpr ExternalMessageType(Row row = DEFAULT_MSG) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();
};

} // namespace spincup

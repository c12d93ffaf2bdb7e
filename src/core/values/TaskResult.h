/*
 * Wraps the numeric result code of a server task, so that callers can compare it with named rows,
 * look it up or print it. The number itself is what the object stores, which lets it hold a code
 * that has no row. A macro that shares its name with one of the rows is set aside while the class
 * is declared and put back at the end, so that files including this header keep their own
 * definition.
 */
#pragma once

#include "core/values/Enumeration.h"

// <netdb.h> defines this name.
#pragma push_macro("NO_DATA")
#undef NO_DATA

namespace spincup {

/// The game server's verdict on a task. `OK` is the only success.
class TaskResult : public Enumeration<TaskResult> {
public:
    // The codes are grouped mostly by hundreds, such as 500 for slots, 800 for tournaments and 900
    // for roulette. They are agreed with the server, so a row must keep its number, and gaps such
    // as 804 are not to be closed.
    enum Row {
        OK = 0,
        EXCEPTION_IN_TASK = 1,
        TIMEOUT = 2,
        ERROR_INSTANTIATING = 3,
        XML_ERROR = 4,
        ERROR_WRITING_QUEUE = 5,
        ERROR_READING_QUEUE = 6,
        ERROR_NO_RESULT = 7,
        EXCEPTION_HANDLING = 8,
        IO_ERROR = 9,
        NO_CONTENT = 10,
        // An active macro of this name would be expanded here and break the enum, hence the undef
        // above.
        NO_DATA = 11,
        ERROR_NO_RESULTCODE = 12,
        PARAMETERS_MISSING = 100,
        TASK_FAILED = 101,
        WRONG_CURRENCY = 102,
        DB_ERROR_0_ROWS = 103,
        // Similar failures have separate codes: this one is not NOT_ENOUGH_CREDIT (505), and
        // WRONG_SERVER (105) is not ROULETTE_WRONG_SERVER (909). A check for one does not catch
        // the other.
        INSUFFICIENT_FUNDS = 104,
        WRONG_SERVER = 105,
        ERROR_INSERT_PLAYER = 200,
        USERNAME_UNAVAILABLE = 201,
        NICKNAME_UNAVAILABLE = 202,
        EMAIL_UNAVAILABLE = 203,
        ANTIBOTCODE_UNAVAILABLE = 204,
        WRONG_USERNAME_PASSW = 300,
        USER_INACTIVE = 301,
        SESSION_NOT_FOUND = 400,
        SLOT_NOT_AVAILABLE = 500,
        SPIN_FAILED = 501,
        SLOTSESS_NOT_FOUND = 502,
        TRANSFER_BACK_FAILED = 503,
        CLOSE_SESSION_FAILED = 504,
        NOT_ENOUGH_CREDIT = 505,
        INVALID_PAYLINE = 506,
        NO_JACKPOT = 507,
        ONLY_ONE_HOLD = 508,
        INVALID_HOLD = 509,
        BONUSGAME_MISSING_WEIGHT = 510,
        NO_BONUS_GAME = 511,
        INVALID_AMOUNT = 600,
        PAYMENT_ERROR = 601,
        ERROR_INSERT_TRANSACTION = 602,
        TOURNEY_NOT_FOUND = 800,
        TOURNEY_CLOSED = 801,
        ALREADY_REGISTERED = 802,
        NOT_REGISTERED = 803,
        TOURNEY_WRONG_PASSWORD = 805,
        TOURNEY_WRONG_BUYIN = 806,
        TOURNEY_WRONG_REGCOUNT = 807,
        TOURNEY_WRONG_SESSION = 808,
        TOURNEY_WRONG_PLAYON = 809,
        TOURNEY_FULL = 810,
        ROULETTE_NOT_AVAILABLE = 900,
        REVOKE_BET_DIDNT_MATCH = 901,
        NO_MORE_BETS = 902,
        ROULETTE_SESS_CREATION = 903,
        ROULETTE_INVALID_BET = 904,
        ROULETTESESS_NOT_FOUND = 905,
        SPIN_NOT_FOUND = 906,
        ROULETTE_SESS_TIMEOUT = 907,
        ROULETTE_TABLE_CLOSED = 908,
        ROULETTE_WRONG_SERVER = 909,
        ROULETTE_ALL_SEATS_TAKEN = 910,
        NO_ACCOUNT = 1001,
        ERROR_INSERT_ACCOUNT = 1002,
        ACCOUNT_NOT_UPDATED = 1003,
        MPSLOT_BMP_NOT_AVAILABLE = 1101,
        MPSLOT_PLAYERNAME_NOT_AVAILABLE = 1102,
        MPSLOT_ILLEGAL_PLAYERNAME = 1103,
        MPSLOT_BUYIN_TIMEOUT = 1104,
        MPSLOT_NO_TABLE = 1105,
        MPSLOT_ALREADY_SEATED = 1106,
        MPSLOT_TABLE_FULL = 1107,
        MPSLOT_SPIN_FAILED = 1108,
        MPSLOT_BONUS_QUEUE_NOT_FIRST = 1109,
        MPSLOT_SPIN_WHILE_IN_QUEUE = 1110,
        MPSLOT_LEAVE_WHILE_IN_QUEUE = 1111,
        POWERUP_NOT_IN_TOURNEY = 1201,
        POWERUP_NOT_AVAILABLE = 1202,
        POWERUP_MAX_EXDCEEDED = 1203,
        POWERUP_ALREADY_ACTIVE = 1204,
    };

    // Starts at -1, which no row uses. Zero would be OK, and a result that was never filled in
    // would then pass for a success.
    constexpr TaskResult() : Enumeration(-1) {}
    // Not explicit, so a row can be returned or compared directly as a TaskResult.
    constexpr TaskResult(Row row) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();
    // For a raw number from outside; the answer is optional, so test it before use.
    static std::optional<TaskResult> getTaskResult(int code) { return getType(code); }

    /// The label, or the code in digits when this client does not know it.
    QString toString() const { return findRow(data_) ? label() : QString::number(data_); }

    // The code is the only field of the record. If a number without a row arrives, say 804,
    // toString prints "804".
    SPINCUP_RECORD(TaskResult, data_)
};

} // namespace spincup

#pragma pop_macro("NO_DATA")

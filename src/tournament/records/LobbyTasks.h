#pragma once

#include "tournament/records/SpincupDefinition.h"
#include "tournament/records/SpincupPlayerStatusVO.h"
#include "tournament/records/Standings.h"

// The requests and replies of the tasks that log in, list tournaments, register and read standings.

namespace spincup {

struct SpincupLoginResponseV21VO {
    using OldForm = struct SpincupLoginResponseVO;

    QString playerID;
    OptionalText nickname;
    double sessionID = 0;
    double serverVersion = 0;

    bool isComplete() const { return !playerID.isEmpty() && playerID != "0"; }

    static constexpr std::array REQUIRED_FIELDS{"playerID", "sessionID"};
    SPINCUP_RECORD(SpincupLoginResponseV21VO, playerID, nickname, sessionID, serverVersion)
};

/// The reply of older servers, with a number for the player's id.
struct SpincupLoginResponseVO {
    double playerID = 0;
    OptionalText nickname;
    double sessionID = 0;

    SpincupLoginResponseV21VO fetchV21() const { return {toText(playerID), nickname, sessionID, 1}; }

    static constexpr auto REQUIRED_FIELDS = SpincupLoginResponseV21VO::REQUIRED_FIELDS;
    SPINCUP_RECORD(SpincupLoginResponseVO, playerID, nickname, sessionID)
};

/// A social login has an `access_token` and a `playerid`; a device login has neither.
struct SpincupLoginRequest {
    static constexpr auto requestName = "tourneyLogin";
    using Reply = SpincupLoginResponseV21VO;

    OptionalText deviceid;
    OptionalText email;
    OptionalText mac;
    OptionalText nickname;
    int avatarid = 0;
    /// The install referrer in Base64.
    QString referrer;
    OptionalText access_token;
    OptionalText playerid;
    int clientVersion = 0;

    SPINCUP_RECORD(SpincupLoginRequest, deviceid, email, mac, nickname, avatarid, referrer, access_token,
                   playerid, clientVersion)
};

struct SpincupDefinitionListResponseVO {
    /// None when nothing has changed.
    std::optional<SpincupDefinitionListVO> list;

    SPINCUP_RECORD(SpincupDefinitionListResponseVO, list)
};

struct SpincupDefinitionListRequest {
    static constexpr auto requestName = "tourneyDefinitionList";
    using Reply = SpincupDefinitionListResponseVO;

    /// The date of the definitions that the client holds; the epoch asks for all.
    QDateTime after;
    std::vector<int> slotDefIds;

    SPINCUP_RECORD(SpincupDefinitionListRequest, after, slotDefIds)
};

struct SpincupGetCurrentTourneysResponseVO {
    std::vector<SpincupInstanceVO> list;
    /// The revision of this list.
    double modified = 0;
    /// False when only the player counts are new.
    bool listChanged = false;

    static constexpr std::array REQUIRED_FIELDS{"list"};
    SPINCUP_RECORD(SpincupGetCurrentTourneysResponseVO, list, modified, listChanged)
};

struct SpincupGetCurrentTourneysRequest {
    static constexpr auto requestName = "tourneyGetCurrentTourneys";
    using Reply = SpincupGetCurrentTourneysResponseVO;

    /// The revision that the client holds.
    double after = 0;
    std::vector<int> slotDefIds;

    SPINCUP_RECORD(SpincupGetCurrentTourneysRequest, after, slotDefIds)
};

struct SpincupGetMyTourneysResponseVO {
    PlayerStatusList list;

    static constexpr std::array REQUIRED_FIELDS{"list"};
    SPINCUP_RECORD(SpincupGetMyTourneysResponseVO, list)
};

struct SpincupGetMyTourneysRequest {
    static constexpr auto requestName = "tourneyGetMyTourneys";
    using Reply = SpincupGetMyTourneysResponseVO;

    double sessionID = 0;

    SPINCUP_RECORD(SpincupGetMyTourneysRequest, sessionID)
};

struct SpincupRegisterResponseVO {
    int tourneyPlayerID = 0;
    int registerCount = 0;
    double tourneyID = 0;

    static constexpr std::array REQUIRED_FIELDS{"tourneyPlayerID", "registerCount", "tourneyID"};
    SPINCUP_RECORD(SpincupRegisterResponseVO, tourneyPlayerID, registerCount, tourneyID)
};

/// The buy-in when `registerCount` is 1, else a play-on.
struct SpincupRegisterRequest {
    static constexpr auto requestName = "tourneyRegister";
    using Reply = SpincupRegisterResponseVO;

    double sessionID = 0;
    int registerCount = 0;
    double tourneyID = 0;
    AmountVO buyIn;
    Currency currency;
    OptionalText password;

    SPINCUP_RECORD(SpincupRegisterRequest, sessionID, registerCount, tourneyID, buyIn, currency, password)
};

struct SpincupStatusDetailsResponseVO {
    SpincupStatusDetailsVO details;

    static constexpr std::array REQUIRED_FIELDS{"details"};
    SPINCUP_RECORD(SpincupStatusDetailsResponseVO, details)
};

struct SpincupStatusDetailsRequest {
    static constexpr auto requestName = "tourneyGetDetails";
    using Reply = SpincupStatusDetailsResponseVO;

    double sessionID = 0;
    int noOfRanks = 0;
    double tourneyID = 0;
    /// False when the instance may be a past one.
    bool current = false;

    SPINCUP_RECORD(SpincupStatusDetailsRequest, sessionID, noOfRanks, tourneyID, current)
};

struct SpincupGetWinboxDataResponseVO {
    SpincupWinboxLimitVO limit;

    static constexpr std::array REQUIRED_FIELDS{"limit"};
    SPINCUP_RECORD(SpincupGetWinboxDataResponseVO, limit)
};

struct SpincupGetWinboxDataRequest {
    static constexpr auto requestName = "tourneyGetWinboxData";
    using Reply = SpincupGetWinboxDataResponseVO;

    double tourneyID = 0;

    SPINCUP_RECORD(SpincupGetWinboxDataRequest, tourneyID)
};

struct SpincupGetPlayerResultsResponseVO {
    ResultList results;

    SPINCUP_RECORD(SpincupGetPlayerResultsResponseVO, results)
};

struct SpincupGetPlayerResultsRequest {
    static constexpr auto requestName = "tourneyGetPlayerResults";
    using Reply = SpincupGetPlayerResultsResponseVO;

    double sessionID = 0;

    SPINCUP_RECORD(SpincupGetPlayerResultsRequest, sessionID)
};

} // namespace spincup

#pragma once

#include "platform/runtime/Text.h"
#include "server/tasks/MainController.h"

#include <memory>

namespace spincup {

class SpincupVO;

/// Logs in by device or, with an access token and a player id, by social account.
struct SpincupLoginEvent : ControllerEvent {
    static constexpr auto SPINCUP_LOGIN = "SpincupLogin";
    SpincupLoginEvent(OptionalText device, OptionalText emailAddress, OptionalText macAddress,
                      OptionalText name, int avatar, OptionalText token = {}, OptionalText socialId = {});

    OptionalText deviceid;
    OptionalText email;
    OptionalText mac;
    OptionalText nickname;
    /// Counts from 1.
    int avatarid;
    OptionalText access_token;
    OptionalText playerid;
};

/// Asks for the definitions and, once they are there, for the instances and the player's statuses.
struct SpincupDefinitionListEvent : ControllerEvent {
    static constexpr auto SPINCUP_LIST = "SpincupDefinitionList";
    SpincupDefinitionListEvent();
};

struct SpincupGetCurrentTourneysEvent : ControllerEvent {
    static constexpr auto SPINCUP_GET_CURRENT_TOURNEYS = "SpincupGetCurrentTourneys";
    SpincupGetCurrentTourneysEvent();
};

struct SpincupGetMyTourneysEvent : ControllerEvent {
    static constexpr auto GET_MY_TOURNEYS = "SpincupGetMyTourneys";
    explicit SpincupGetMyTourneysEvent(double session);

    double sessionID;
};

/// Buys into an instance or, when the player is in it already, buys the next play-on.
struct SpincupRegisterEvent : ControllerEvent {
    static constexpr auto SPINCUP_REGISTER = "SpincupRegister";
    explicit SpincupRegisterEvent(std::shared_ptr<SpincupVO> instance, OptionalText secret = {});

    std::shared_ptr<SpincupVO> tourney;
    OptionalText password;
};

/// Asks for the best `count` players of an instance, which may be a past one unless `current`.
struct SpincupStatusDetailsEvent : ControllerEvent {
    static constexpr auto SPINCUP_STATUS_DETAILS = "SpincupStatusDetails";
    SpincupStatusDetailsEvent(double id, int ranks, bool isCurrent);

    double tourneyid;
    int count;
    bool current;
};

struct SpincupGetWinboxDataEvent : ControllerEvent {
    static constexpr auto SPINCUP_WINBOX_DATA = "SpincupWinboxData";
    explicit SpincupGetWinboxDataEvent(double id);

    double tourneyID;
};

struct SpincupGetPlayerResultsEvent : ControllerEvent {
    static constexpr auto GET_PLAYER_TOURNEY_RESULTS = "GetPlayerTourneyResults";
    SpincupGetPlayerResultsEvent();
};

} // namespace spincup

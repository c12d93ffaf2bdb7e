/*
 * Builds the requests that the lobby sends, each passing its type name to `ControllerEvent` and
 * storing its arguments as public fields. Each constructor also writes a debug line, in which
 * device id, session id and password never appear as values.
 */
#include "tournament/lobby/LobbyEvents.h"

#include "platform/runtime/Logging.h"
#include "tournament/lobby/SpincupVO.h"

namespace spincup {

SpincupLoginEvent::SpincupLoginEvent(OptionalText device, OptionalText emailAddress, OptionalText macAddress,
                                     OptionalText name, int avatar, OptionalText token, OptionalText socialId)
    : ControllerEvent(SPINCUP_LOGIN), deviceid(std::move(device)), email(std::move(emailAddress)),
      mac(std::move(macAddress)), nickname(std::move(name)), avatarid(avatar), access_token(std::move(token)),
      playerid(std::move(socialId))
{
    // `nickname` and `playerid` are read from the fields, because the parameters `name` and
    // `socialId` have already been moved from. Email, MAC address and access token are left out of
    // the line altogether, so a new field that identifies the player needs the same care.
    Logging::debug("SpincupLoginEvent(deviceid=", Logging::WITHHELD, ", nickname=", nickname,
                   ", avatarid=", avatarid, ", playerid=", playerid, ")");
}

SpincupDefinitionListEvent::SpincupDefinitionListEvent() : ControllerEvent(SPINCUP_LIST)
{
    Logging::debug("SpincupDefinitionListEvent(", type(), ")");
}

SpincupGetCurrentTourneysEvent::SpincupGetCurrentTourneysEvent()
    : ControllerEvent(SPINCUP_GET_CURRENT_TOURNEYS)
{
    Logging::debug("SpincupGetCurrentTourneysEvent(", type(), ")");
}

SpincupGetMyTourneysEvent::SpincupGetMyTourneysEvent(double session)
    : ControllerEvent(GET_MY_TOURNEYS), sessionID(session)
{
    Logging::debug("SpincupGetMyTourneysEvent(Session id: ", Logging::WITHHELD, ")");
}

// The event shares ownership of the instance, so the object stays alive for as long as the event
// does, even if the list drops it meanwhile.
SpincupRegisterEvent::SpincupRegisterEvent(std::shared_ptr<SpincupVO> instance, OptionalText secret)
    : ControllerEvent(SPINCUP_REGISTER), tourney(std::move(instance)), password(std::move(secret))
{
    // Logs only whether a password came, not its text. `tourney` is the field; the parameter
    // `instance` is empty after the move.
    Logging::debug("SpincupRegisterEvent(", tourney, ") ",
                   password ? "(Password specified)" : "(Password omitted)");
}

SpincupStatusDetailsEvent::SpincupStatusDetailsEvent(double id, int ranks, bool isCurrent)
    : ControllerEvent(SPINCUP_STATUS_DETAILS), tourneyid(id), count(ranks), current(isCurrent)
{
    Logging::debug("SpincupStatusDetailsEvent(tourneyid=", id, ", count=", count, ", current=", current, ")");
}

SpincupGetWinboxDataEvent::SpincupGetWinboxDataEvent(double id)
    : ControllerEvent(SPINCUP_WINBOX_DATA), tourneyID(id)
{
    Logging::debug("SpincupGetWinboxDataEvent(tourneyID=", id, ")");
}

SpincupGetPlayerResultsEvent::SpincupGetPlayerResultsEvent() : ControllerEvent(GET_PLAYER_TOURNEY_RESULTS)
{
    Logging::debug("SpincupGetPlayerResultsEvent(", type(), ")");
}

} // namespace spincup

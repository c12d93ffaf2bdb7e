#include "server/protocol/GeneralRecords.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"

namespace spincup {

QString GetAccountResponseVO::toString() const
{
    return concat("GetAccountResponseVO: balance=", balance, " currency=", currency);
}

QString GetAccountRequest::toString() const
{
    return concat("GetAccountRequest: sessionID=", Logging::WITHHELD, " currency=", currency);
}

QString GetMessagesResponseVO::toString() const
{
    return concat("GetMessagesResponseVO: messages=", msgList);
}

QString GetMessagesRequest::toString() const
{
    return concat("GetMessagesRequest: sessionID=", Logging::WITHHELD);
}

QString GetGiftsResponseVO::toString() const
{
    return concat("GetGiftsResponseVO: players=", players);
}

QString GetGiftsRequest::toString() const
{
    return concat("GetGiftsRequest: sessionID=", Logging::WITHHELD);
}

QString SendGiftsRequest::toString() const
{
    return concat("SendGiftsRequest: sessionID=", Logging::WITHHELD, ", playerIds=", playerIds);
}

QString GetOnlinePlayersResponseVO::toString() const
{
    return concat("GetOnlinePlayersResponseVO: players=", players);
}

QString GetOnlinePlayersRequest::toString() const
{
    return "GetOnlinePlayersRequest ";
}

QString GetIntervalBonusResponseVO::toString() const
{
    return concat("GetIntervalBonusResponseVO: amount=", amount, ", currrency=", currency,
                  ", next in=", StaticUtils::formatSecondsToDaysOrHoursMinutesSecs(nextMilli / 1000));
}

QString GetIntervalBonusRequest::toString() const
{
    return concat("GetIntervalBonusRequest: sessionID=", Logging::WITHHELD);
}

} // namespace spincup

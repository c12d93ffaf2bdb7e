#pragma once

#include "core/values/Currency.h"
#include "server/tasks/MainController.h"

#include <QStringList>

namespace spincup {

/// Asks for the balance of one currency.
struct GetAccountEvent : ControllerEvent {
    static constexpr auto GET_ACCOUNT = "GetAccount";
    explicit GetAccountEvent(Currency account);

    Currency currency;
};

/// Asks for the messages that the server keeps for the player.
struct GetMessagesEvent : ControllerEvent {
    static constexpr auto GET_MESSAGES = "GetPlayerMessages";
    explicit GetMessagesEvent(double offer = 0);

    double offerId;
};

struct GetGiftsEvent : ControllerEvent {
    static constexpr auto GET_GIFTS = "GetPlayerGifts";
    GetGiftsEvent();
};

struct SendGiftsEvent : ControllerEvent {
    static constexpr auto SEND_GIFTS = "SendPlayerGifts";
    explicit SendGiftsEvent(QStringList recipients);

    QStringList playerIds;
};

struct GetOnlinePlayersEvent : ControllerEvent {
    static constexpr auto GET_PLAYERS = "GetOnlinePlayers";
    GetOnlinePlayersEvent();
};

/// Collects the interval bonus.
struct GetIntervalBonusEvent : ControllerEvent {
    static constexpr auto GET_INTERVAL_BONUS = "GetIntervalBonus";
    GetIntervalBonusEvent();
};

struct GetProductsEvent : ControllerEvent {
    static constexpr auto GET_PRODUCTS = "GetProducts";
    GetProductsEvent() : ControllerEvent(GET_PRODUCTS) {}
};

/// Registers the commands that serve the events above.
void addGeneralCommands(MainController& controller);

} // namespace spincup

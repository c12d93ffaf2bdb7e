#pragma once

// The request and reply records of the seven tasks that have nothing to do with tournaments.

#include "core/values/AmountVO.h"
#include "core/values/Currency.h"
#include "core/values/PlayerMessages.h"
#include "core/values/Products.h"
#include "server/protocol/TaskEnvelopes.h"

#include <array>

namespace spincup {

struct GetAccountResponseVO {
    static constexpr std::array REQUIRED_FIELDS{"balance", "currency"};

    AmountVO balance;
    Currency currency;

    QString toString() const;

    SPINCUP_RECORD(GetAccountResponseVO, balance, currency)
};

struct GetAccountRequest {
    static constexpr auto requestName = "getAccount";
    using Reply = GetAccountResponseVO;

    double sessionID = NOT_A_NUMBER;
    Currency currency;

    QString toString() const;

    SPINCUP_RECORD(GetAccountRequest, sessionID, currency)
};

struct GetMessagesResponseVO {
    std::shared_ptr<PlayerMessageListVO> msgList;

    QString toString() const;

    SPINCUP_RECORD(GetMessagesResponseVO, msgList)
};

struct GetMessagesRequest {
    static constexpr auto requestName = "getMessages";
    using Reply = GetMessagesResponseVO;

    double sessionID = NOT_A_NUMBER;
    /// The launch parameter on the first request of a run, -1 on the polls after it.
    double offerId = 0;
    int clientVersion = 1;

    QString toString() const;

    SPINCUP_RECORD(GetMessagesRequest, sessionID, offerId, clientVersion)
};

struct GetGiftsResponseVO {
    QStringList players;
    std::optional<AmountVO> giftAmount;
    std::optional<Currency> giftCurrency;

    QString toString() const;

    SPINCUP_RECORD(GetGiftsResponseVO, players, giftAmount, giftCurrency)
};

struct GetGiftsRequest {
    static constexpr auto requestName = "getGifts";
    using Reply = GetGiftsResponseVO;

    double sessionID = NOT_A_NUMBER;

    QString toString() const;

    SPINCUP_RECORD(GetGiftsRequest, sessionID)
};

struct SendGiftsRequest {
    static constexpr auto requestName = "sendGifts";
    using Reply = NoReply;

    double sessionID = NOT_A_NUMBER;
    QStringList playerIds;

    QString toString() const;

    SPINCUP_RECORD(SendGiftsRequest, sessionID, playerIds)
};

struct GetOnlinePlayersResponseVO {
    QStringList players;

    QString toString() const;

    SPINCUP_RECORD(GetOnlinePlayersResponseVO, players)
};

struct GetOnlinePlayersRequest {
    static constexpr auto requestName = "getOnlinePlayers";
    using Reply = GetOnlinePlayersResponseVO;

    QString toString() const;

    SPINCUP_RECORD(GetOnlinePlayersRequest)
};

struct GetIntervalBonusResponseVO {
    std::optional<Currency> currency;
    std::optional<AmountVO> amount;
    /// Milliseconds until the next bonus.
    double nextMilli = NOT_A_NUMBER;

    QString toString() const;

    SPINCUP_RECORD(GetIntervalBonusResponseVO, currency, amount, nextMilli)
};

struct GetIntervalBonusRequest {
    static constexpr auto requestName = "getIntervalBonus";
    using Reply = GetIntervalBonusResponseVO;

    double sessionID = NOT_A_NUMBER;

    QString toString() const;

    SPINCUP_RECORD(GetIntervalBonusRequest, sessionID)
};

struct GetProductsResponseVO {
    std::vector<std::shared_ptr<PaymentProductVO>> products;

    SPINCUP_RECORD(GetProductsResponseVO, products)
};

struct GetProductsRequest {
    static constexpr auto requestName = "getProducts";
    using Reply = GetProductsResponseVO;

    SPINCUP_RECORD(GetProductsRequest)
};

} // namespace spincup

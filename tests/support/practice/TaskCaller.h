#pragma once

#include "platform/amf/Packet.h"
#include "practice/Backend.h"
#include "server/protocol/GeneralRecords.h"
#include "tournament/records/LobbyTasks.h"
#include "tournament/records/PlayTasks.h"

namespace spincup {

/// A player without a client: it calls the game server's tasks through their bytes, and waits for each.
/// A fault, and a refusal where a reply is expected, throw `std::runtime_error`.
class TaskCaller {
public:
    /// Takes a request's packet to a server and brings the reply's back.
    using Carrier = std::function<QByteArray(const QByteArray&)>;

    explicit TaskCaller(Carrier carrier) : carrier_(std::move(carrier)) {}
    explicit TaskCaller(practice::Backend& backend);

    static QByteArray packetOf(const QString& task, const amf::Value& record);
    static TaskResponse responseIn(const QByteArray& packet);

    /// Fills in the session, and the registration last joined unless the request names one.
    template <IGenericTaskRequest Request>
    QByteArray exchange(Request request)
    {
        if constexpr (requires { request.sessionID; })
            request.sessionID = login.sessionID;
        if constexpr (requires { request.tourneyPlayerID; })
            request.tourneyPlayerID =
                request.tourneyPlayerID ? request.tourneyPlayerID : entry.tourneyPlayerID;
        return carrier_(packetOf(Request::requestName, amf::toValue(request)));
    }

    /// The result code.
    int attempt(const IGenericTaskRequest auto& request)
    {
        return responseIn(exchange(request)).result.value().data();
    }

    template <IGenericTaskRequest Request>
    typename Request::Reply ask(const Request& request)
    {
        return amf::fromValue<typename Request::Reply>(acceptedRecord(exchange(request))).value();
    }

    void logIn(const QString& deviceId, const OptionalText& nickname = {});
    AmountVO balance(Currency currency = Currency::CASH);

    /// Makes the running instance of that definition the one that the operations below are about.
    void choose(int definitionId);
    /// The request for the next registration in it: the buy-in or a play-on.
    SpincupRegisterRequest nextRegistration() const;
    void registerNext() { entry = ask(nextRegistration()); }
    /// A paid spin at the machine's opening bet.
    SpincupSpinRequest openingSpin() const { return openingSpin_; }
    /// Null unless the player is registered in it and it is running.
    std::shared_ptr<SpincupPlayerStatusVO> status();
    /// The players that the lobby lists in it; none while it does not run.
    std::optional<int> playersListed();

    SpincupLoginResponseV21VO login;
    std::shared_ptr<SpincupDefinition> definition;
    SpincupRegisterResponseVO entry;

private:
    static amf::Value acceptedRecord(const QByteArray& packet);

    Carrier carrier_;
    SpincupSpinRequest openingSpin_;
};

} // namespace spincup

#pragma once

#include "server/model/MainModel.h"
#include "server/tasks/TaskCommand.h"

namespace spincup {

void addLobbyCommands(MainController& controller);
void addRegisterCommand(MainController& controller);
void addStandingsCommands(MainController& controller);
void addPlayCommands(MainController& controller);
void addBuyPowerUpCommand(MainController& controller);
void addBoardCommands(MainController& controller);

/// A task whose faults open the plain error popup, which offers no reload.
template <typename EventType, typename RequestType>
class PlainFaultCommand : public TaskCommand<EventType, RequestType> {
protected:
    void faulted(const Fault& fault) override
    {
        this->logFault(fault);
        this->showFault(fault);
    }
};

/// Lets one request of a task be under way at a time. An event that comes meanwhile is dropped, not queued.
template <typename Base>
class OneAtATime : public Base {
public:
    void execute(const typename Base::Event& event) final
    {
        if (!std::exchange(requestPending(), true))
            this->send(makeRequest(event));
    }

private:
    struct State {
        bool requestPending = false;
    };

    static bool& requestPending() { return ProcessScope::instance<State>().requestPending; }

    virtual typename Base::Request makeRequest(const typename Base::Event& event) = 0;
    void finished() final { requestPending() = false; }
};

/// For a request whose answer charges an account, as it is sent.
inline AccountList::Ticket askToCharge()
{
    const auto& accounts = mainModel().accounts();
    return accounts ? accounts->ask() : 0;
}

/// Shows a payment in the player's account at once, which the request with that ticket made on the server.
inline void chargeAccount(Currency currency, AmountVO price, AccountList::Ticket asked)
{
    if (const auto& accounts = mainModel().accounts())
        accounts->applyChange(currency, AmountVO() - price, asked);
}

} // namespace spincup

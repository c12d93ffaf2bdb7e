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

/// Shows a payment in the player's account at once; the next refresh brings the server's figure.
inline void chargeAccount(Currency currency, AmountVO price)
{
    const auto& accounts = mainModel().accounts();
    if (const auto account = accounts ? accounts->getAccount(currency) : nullptr)
        account->subAmount(price);
}

} // namespace spincup

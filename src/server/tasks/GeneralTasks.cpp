/*
 * Carries out the server tasks for accounts, messages, gifts, online players, the interval bonus
 * and payment products. Each command sends a request from execute(), filled from the main model
 * and the event where needed, and takes the typed reply in succeeded(), which as a rule passes it
 * on to the main model. Replies about the account, the messages and the bonus are dropped if their
 * session has ended meanwhile. addGeneralCommands() binds the commands to their event types and
 * has to run before such events can reach them.
 */
#include "server/tasks/GeneralTasks.h"

#include "server/bonus/BonusController.h"
#include "server/model/MainModel.h"
#include "server/protocol/GeneralRecords.h"
#include "server/social/GiftList.h"
#include "server/tasks/TaskCommand.h"

namespace spincup {
namespace {

class GetAccountCommand final : public TaskCommand<GetAccountEvent, GetAccountRequest> {
public:
    void execute(const Event& event) override
    {
        // Offline, the event is ignored: nothing is sent and no ticket is drawn.
        if (!mainModel().onlineMode())
            return;
        Logging::info("GetAccountCommand.execute()");
        const GetAccountRequest request{.sessionID = mainModel().sessionID(), .currency = event.currency};
        Logging::debug(request);
        // Drawn before the request leaves, so that showRead() can relate the balance to the moment
        // of asking, not of the reply.
        ticket_ = mainModel().accounts()->ask();
        send(request);
    }

private:
    void received(const std::optional<TaskResponse>&) override { Logging::debug("GetAccountCommand.result"); }

    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        Logging::debug("resp=", reply);
        // A reply can come in after its session is over; its balance must not be shown in the next
        // one.
        if (isOfEndedSession())
            return;
        mainModel().accounts()->showRead(reply.currency, reply.balance, ticket_);
    }

    void refused(const TaskResponse& response) override { showRefusal(response); }

    void faulted(const Fault& fault) override
    {
        Logging::error("GetAccountCommand.fault:\n", fault);
        showConnectionLost(fault);
    }

    AccountList::Ticket ticket_ = 0;
};

class GetMessagesCommand final : public TaskCommand<GetMessagesEvent, GetMessagesRequest> {
public:
    void execute(const Event& event) override
    {
        Logging::debug("GetMessagesCommand.execute()");
        const MainModel& model = mainModel();
        send({.sessionID = model.sessionID(),
              .offerId = event.offerId,
              .clientVersion = model.clientVersion()});
    }

private:
    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        Logging::debug("GetMessagesCommand.result() - Server returned list: ", reply.msgList);
        if (isOfEndedSession())
            return;
        // The whole list is handed over, not merged with the earlier messages.
        mainModel().setPlayerMessages(reply.msgList);
    }
};

class GetGiftsCommand final : public TaskCommand<GetGiftsEvent, GetGiftsRequest> {
public:
    void execute(const Event&) override
    {
        Logging::debug("GetGiftsCommand.execute()");
        send({.sessionID = mainModel().sessionID()});
    }

private:
    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        Logging::debug("GetGiftsCommand.result() - Server returned list: ", reply.players);
        // The local pointer keeps the list alive while its observers run, even if the model lets
        // go of it.
        const std::shared_ptr<GiftList> gifts = mainModel().gifts();
        if (!gifts) {
            Logging::error("GetGiftsCommand.result() - gifts not initialized");
            return;
        }
        // Amount and currency go in first, because addGifts() sets `ready` and observers may then
        // read all three.
        gifts->setGiftAmount(reply.giftAmount);
        gifts->setGiftCurrency(reply.giftCurrency);
        gifts->addGifts(reply.players);
    }
};

class SendGiftsCommand final : public TaskCommand<SendGiftsEvent, SendGiftsRequest> {
public:
    void execute(const Event& event) override
    {
        Logging::debug("SendGiftsCommand.execute()");
        send({.sessionID = mainModel().sessionID(), .playerIds = event.playerIds});
    }

private:
    void succeeded(const Reply&, const TaskResponse&) override
    {
        // The reply is not read; the ids come from the request that was sent.
        Logging::debug("SendGiftsCommand.result() - gifts sent to: ", request().playerIds);
    }
};

class GetOnlinePlayersCommand final : public TaskCommand<GetOnlinePlayersEvent, GetOnlinePlayersRequest> {
public:
    void execute(const Event&) override
    {
        Logging::debug("GetOnlinePlayersCommand.execute()");
        // The request carries no session id, and succeeded() accordingly stores the players
        // without a session check.
        send({});
    }

private:
    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        mainModel().setOnlinePlayers(reply.players);
        Logging::debug("GetOnlinePlayersCommand.result() - Server returned list: ", reply.players);
    }
};

class GetIntervalBonusCommand final : public TaskCommand<GetIntervalBonusEvent, GetIntervalBonusRequest> {
public:
    void execute(const Event&) override
    {
        Logging::debug("GetIntervalBonusCommand.execute()");
        // Drawn before sending, as in GetAccountCommand, and handed to the bonus controller with
        // the reply; without an account list it is 0.
        ticket_ = mainModel().accounts() ? mainModel().accounts()->ask() : 0;
        send({.sessionID = mainModel().sessionID()});
    }

private:
    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        Logging::debug("GetIntervalBonusCommand.result() - Server returned bonus: ", reply);
        if (isOfEndedSession())
            return;
        mainModel().bonus().bonusResponse(reply, ticket_);
    }

    // The bonus controller hears of a failure too, though not of its reason.
    void failed(const QString&) override { mainModel().bonus().bonusFailed(); }

    AccountList::Ticket ticket_ = 0;
};

class GetProductsCommand final : public TaskCommand<GetProductsEvent, GetProductsRequest> {
public:
    void execute(const Event&) override
    {
        Logging::info("GetProductsCommand.execute()");
        send({});
    }

private:
    void received(const std::optional<TaskResponse>& response) override
    {
        Logging::debug("GetProductsCommand.result() taskResponse=", response);
    }

    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        // Builds a new list from the reply's products, which replaces the former one.
        mainModel().paymentProducts().assign({reply.products.begin(), reply.products.end()});
    }

    // Logs the server's result and message before the player is shown the refusal.
    void refused(const TaskResponse& response) override
    {
        Logging::error("GetProductsCommand.result(): Get products failed: ", response.result,
                       "\nmessage: ", response.message);
        showRefusal(response);
    }

    void faulted(const Fault& fault) override
    {
        Logging::error("GetProductsCommand.fault():\n", fault, ":", fault.text);
        showConnectionLost(fault);
    }
};

} // namespace

GetAccountEvent::GetAccountEvent(Currency account) : ControllerEvent(GET_ACCOUNT), currency(account)
{
    Logging::debug("GetAccountEvent: type=", type(), ", currency=", currency);
}

GetMessagesEvent::GetMessagesEvent(double offer) : ControllerEvent(GET_MESSAGES), offerId(offer)
{
    Logging::debug("GetMessagesEvent(", type(), ", ", offerId, ")");
}

GetGiftsEvent::GetGiftsEvent() : ControllerEvent(GET_GIFTS)
{
    Logging::debug("GetGiftsEvent(", type(), ")");
}

SendGiftsEvent::SendGiftsEvent(QStringList recipients)
    : ControllerEvent(SEND_GIFTS), playerIds(std::move(recipients))
{
    // Logs the member, since `recipients` has been moved from.
    Logging::debug("SendGiftsEvent(", type(), "): Players=", playerIds);
}

GetOnlinePlayersEvent::GetOnlinePlayersEvent() : ControllerEvent(GET_PLAYERS)
{
    Logging::debug("GetOnlinePlayersEvent(", type(), ")");
}

GetIntervalBonusEvent::GetIntervalBonusEvent() : ControllerEvent(GET_INTERVAL_BONUS)
{
    Logging::debug("GetIntervalBonusEvent(", type(), ")");
}

// The command classes are local to this translation unit, so they can be bound to event types only
// here; a new one takes effect once it has a line below.
void addGeneralCommands(MainController& controller)
{
    controller.addNewCommand<GetAccountCommand>(GetAccountEvent::GET_ACCOUNT);
    controller.addNewCommand<GetMessagesCommand>(GetMessagesEvent::GET_MESSAGES);
    controller.addNewCommand<GetGiftsCommand>(GetGiftsEvent::GET_GIFTS);
    controller.addNewCommand<SendGiftsCommand>(SendGiftsEvent::SEND_GIFTS);
    controller.addNewCommand<GetOnlinePlayersCommand>(GetOnlinePlayersEvent::GET_PLAYERS);
    controller.addNewCommand<GetIntervalBonusCommand>(GetIntervalBonusEvent::GET_INTERVAL_BONUS);
    controller.addNewCommand<GetProductsCommand>(GetProductsEvent::GET_PRODUCTS);
}

} // namespace spincup

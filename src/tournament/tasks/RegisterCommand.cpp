#include "server/tasks/GeneralTasks.h"
#include "tournament/lobby/ITourneyPopups.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/model/SpincupModel.h"
#include "tournament/records/LobbyTasks.h"
#include "tournament/tasks/CommandSupport.h"

namespace spincup {
namespace {

constexpr auto TOURNEY_GONE_TEXT =
    "Registration failed!\nThis tourney is no longer available.\n\n"
    "Please click OK to reload, or wait for the browser to refresh automatically.";

void showPopup(auto show, auto... arguments)
{
    if (auto* popups = ProcessScope::find<ITourneyPopups>())
        (popups->*show)(arguments...);
}

class SpincupRegisterCommand final : public PlainFaultCommand<SpincupRegisterEvent, SpincupRegisterRequest> {
public:
    void execute(const Event& event) override
    {
        const SpincupVO& tourney = *event.tourney;
        const int count = tourney.playerStatus() ? tourney.playerStatus()->regCount() + 1 : 1;
        const auto playon = tourney.getNextPlayon();
        if (count != 1 && !playon) {
            Logging::error("SpincupRegisterCommand.execute(): No more playons available for tourney: ",
                           tourney.tourneyID());
            return;
        }
        ticket_ = server_.tourneys().moments().now();
        accountTicket_ = askToCharge();
        send({.sessionID = mainModel().sessionID(),
              .registerCount = count,
              .tourneyID = tourney.tourneyID(),
              .buyIn = playon ? playon->cost : tourney.buyIn(),
              .currency = playon ? playon->currency : tourney.currency(),
              .password = event.password});
    }

private:
    void finished() override { server_.autoRebuyHandler().setRegistrationDone(); }

    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        if (isOfEndedSession())
            return catchUpInNewSession();
        const TourneyPtr tourney = server_.findTourney(reply.tourneyID);
        if (tourney && isListedAlready(*tourney, reply))
            return playListed(reply);
        const auto balance = tourney ? tourney->calcNewBalance(reply.registerCount) : std::nullopt;
        if (!balance)
            return reportUnusable(reply);
        const bool isBalanceInDoubt = mayHoldCreditsAlready(reply);
        server_.setActiveTourneyFromId(reply.tourneyID);
        server_.tourneys().updatePlayerStatus(*tourney, reply.tourneyPlayerID, reply.registerCount, *balance);
        server_.releasePowerUps({PowerUpIds::NUCLEAR}, reply.tourneyPlayerID);
        server_.updateMachineCredits();
        chargeAccount(request().currency, request().buyIn, accountTicket_);
        if (isBalanceInDoubt)
            server_.tourneys().catchUp().start(reply.tourneyID);
        tourneyModel().navigateToPlayScreen();
    }

    /// A list of the statuses that came while the answer was on its way may hold this registration already,
    /// and then the status shows its credits and the plays made since: adding them again, or starting over
    /// from the buy-in, would show figures that the server does not hold.
    static bool isListedAlready(const SpincupVO& tourney, const Reply& reply)
    {
        const auto status = tourney.playerStatus();
        return status && status->tourneyPlayerID() == reply.tourneyPlayerID &&
               status->regCount() >= reply.registerCount;
    }

    /// The account figure that came with that list may or may not hold the payment, so the server is asked.
    void playListed(const Reply& reply) const
    {
        server_.setActiveTourneyFromId(reply.tourneyID);
        server_.releasePowerUps({PowerUpIds::NUCLEAR}, reply.tourneyPlayerID);
        GetAccountEvent(request().currency).dispatch();
        tourneyModel().navigateToPlayScreen();
    }

    /// A play answered while the play-on was out may have been carried out after it, and then its balance,
    /// to which the play-on's credits are added, holds them already. Only the server can say which came
    /// first.
    bool mayHoldCreditsAlready(const Reply& reply) const
    {
        return reply.registerCount > 1 &&
               server_.tourneys().moments().mayBeOlderThanShown(reply.tourneyID, ticket_);
    }

    void reportUnusable(const Reply& reply) const
    {
        Logging::error("SpincupRegisterCommand.result(): Cannot apply registration ", reply.registerCount,
                       " for tourney: ", reply.tourneyID);
        catchUp();
        showFault({.code = Fault::BAD_REPLY});
    }

    /// The server may have taken money for a registration that the client lacks, so it is asked how things
    /// stand.
    void catchUp() const
    {
        GetAccountEvent(request().currency).dispatch();
        server_.tourneys().catchUp().start(request().tourneyID);
    }

    /// Whoever has logged in since may be another player, to whom the registration does not belong.
    void catchUpInNewSession() const
    {
        if (mainModel().isLoggedIn())
            catchUp();
    }

    void refused(const TaskResponse& response) override
    {
        switch (response.result->data()) {
        case TaskResult::INSUFFICIENT_FUNDS:
            GetAccountEvent(request().currency).dispatch();
            return showPopup(&ITourneyPopups::showNotEnoughFunds, request().currency);
        case TaskResult::TOURNEY_NOT_FOUND:
            return mainModel().errorPopup().show(supportCode(response),
                                                 ExternalMessageOption::RELOAD_OPTION_APP, TOURNEY_GONE_TEXT);
        case TaskResult::TOURNEY_CLOSED: return turnAway(&ITourneyPopups::showTourneyClosed);
        case TaskResult::TOURNEY_FULL: return turnAway(&ITourneyPopups::showTourneyFull);
        case TaskResult::TOURNEY_WRONG_REGCOUNT:
            catchUp(); // the answer to an earlier attempt was lost
            [[fallthrough]];
        default:
            Logging::error("SpincupRegisterCommand.result(): Registration failed: ", response.result,
                           "\nmessage: ", response.message);
            showRefusal(response);
        }
    }

    static void turnAway(void (ITourneyPopups::*showReason)())
    {
        showPopup(showReason);
        tourneyModel().navigateToPlayLobbyScreen();
    }

    void faulted(const Fault& fault) override
    {
        server_.autoRebuyHandler().hideAutoRebuy();
        PlainFaultCommand::faulted(fault);
        catchUp();
    }

    SpincupServer& server_ = tourneyServer();
    StatusMoments::Ticket ticket_ = 0;
    AccountList::Ticket accountTicket_ = 0;
};

} // namespace

void addRegisterCommand(MainController& controller)
{
    controller.addNewCommand<SpincupRegisterCommand>(SpincupRegisterEvent::SPINCUP_REGISTER);
}

} // namespace spincup

#include "server/tasks/GeneralTasks.h"
#include "tournament/model/SpincupModel.h"
#include "tournament/tasks/CommandSupport.h"

namespace spincup {
namespace {

class SpincupBuyPowerUpCommand final : public TaskCommand<SpincupBuyPowerUpEvent, SpincupBuyPowerUpRequest>,
                                       PowerUpIds {
public:
    void execute(const Event& event) override
    {
        powerUp_ = event.powerUp;
        catalogue_.setPowerUpPurchaseInProgress(true);
        catalogue_.list().refresh();
        ticket_ = server_.tourneys().moments().now();
        accountTicket_ = askToCharge();
        send({mainModel().sessionID(), event.tourneyPlayerID, id()});
    }

private:
    int id() const { return powerUp_.powerUpID; }
    int tourneyPlayerID() const { return request().tourneyPlayerID; }
    std::shared_ptr<SpincupPlayerStatusVO> status() const
    {
        return server_.powerUpsToChange(tourneyPlayerID(), id());
    }

    void finished() override { catalogue_.setPowerUpPurchaseInProgress(false); }

    /// A list that came while the request was out may hold the purchase already, and adding it again would
    /// show more than the server holds.
    void received(const std::optional<TaskResponse>& response) override
    {
        TaskCommand::received(response);
        const std::optional<double> instance = server_.instanceOf(tourneyPlayerID());
        isInDoubt_ = server_.tourneys().moments().mayBeOlderThanShown(instance, ticket_, std::array{id()});
    }

    /// Once the answer has changed the status, so that the list is asked for after that change.
    void catchUpIfInDoubt() const
    {
        if (isInDoubt_)
            server_.catchUpOnceShown(tourneyPlayerID());
    }

    void succeeded(const Reply&, const TaskResponse&) override
    {
        chargeAccount(powerUp_.currency, powerUp_.amount.value_or(AmountVO()), accountTicket_);
        // Without a status, nothing on show holds the purchase, and a list still to come may have been built
        // before it.
        if (status())
            grant();
        else
            server_.catchUp(tourneyPlayerID());
        resumePlay();
        catchUpIfInDoubt();
    }

    void refused(const TaskResponse& response) override
    {
        applyRefusal(response);
        catchUpIfInDoubt();
    }

    void applyRefusal(const TaskResponse& response)
    {
        if (!status())
            return;
        switch (response.result->data()) {
        case TaskResult::POWERUP_ALREADY_ACTIVE:
            Logging::error("SpincupBuyPowerUpCommand.result(): Already active: ", powerUp_.name);
            GetAccountEvent(powerUp_.currency).dispatch();
            return grant(!holdsInForce());
        case TaskResult::POWERUP_MAX_EXDCEEDED: return grantAgain();
        case TaskResult::POWERUP_NOT_AVAILABLE: return withdraw();
        default: showRefusal(response);
        }
    }

    void failed(const QString&) override { resumePlay(); }

    void resumePlay()
    {
        catalogue_.list().refresh();
        server_.sendHeldSpin();
    }

    /// A power-up that the server refuses as in force is one purchase, not two: a list may have brought it
    /// while the strip still offered it.
    bool holdsInForce() const
    {
        return std::ranges::any_of(status()->powerUps(), [this](const SpincupPowerUpRpcVO& bought) {
            return bought.powerUpID == id() && bought.count > 0;
        });
    }

    /// The purchase is the player's even if they have left its instance or its machine since.
    void grant(bool isNew = true)
    {
        if (isNew)
            status()->addPowerUp(powerUp_);
        if (isMultiPower(id()))
            status()->setPowerUpCount(id(), 1);
        if (server_.isActive(tourneyPlayerID()))
            catalogue_.setPlayerStatus({powerUp_});
        if (IServerSlot* machine = server_.machineOf(tourneyPlayerID())) {
            applyLastingEffect(*machine);
            if (isNudgePower(id()))
                offerNudge(*machine);
            else if (id() == NUCLEAR)
                fireNuclear(*machine);
        }
    }

    /// The player has bought the most allowed, and gets back what they owned.
    void grantAgain()
    {
        if (!server_.isActive(tourneyPlayerID()))
            return;
        status()->removePowerUp(id());
        status()->addPowerUp(powerUp_);
        catalogue_.setPowerBought(powerUp_);
        if (IServerSlot* machine = server_.slotGUI())
            applyLastingEffect(*machine);
    }

    /// The tournament does not sell it.
    void withdraw()
    {
        if (!server_.isActive(tourneyPlayerID()))
            return;
        status()->removePowerUp(id());
        const int nudge = catalogue_.isActive(NUDGEUP) ? NUDGEUP : NUDGE;
        const bool machineOffersNudge = catalogue_.isActive(nudge);
        catalogue_.rebuildStatus(*server_.activeTourney());
        if (machineOffersNudge)
            catalogue_.setPowerStatusActive(nudge);
    }

    void applyLastingEffect(IServerSlot& machine) const
    {
        if (id() == AUTOSPIN)
            machine.autoSpinResult(powerUp_.count);
        else if (id() == TURBO)
            machine.setProperty(SlotProperty::TURBO_SPIN, "true");
        else if (id() == HOLD)
            machine.setProperty(SlotProperty::HOLD_BUTTONS, "true");
    }

    void offerNudge(IServerSlot& machine)
    {
        server_.setNudgeUpNext(id() == NUDGEUP);
        catalogue_.setPowerStatusActive(id());
        machine.setProperty(SlotProperty::NUDGE_MODE, "true");
    }

    void fireNuclear(const IServerSlot& machine)
    {
        server_.cancelHeldSpin();
        if (!server_.machineOf(tourneyPlayerID()))
            return; // the end of that spin was the end of the game
        catalogue_.setPowerBought(powerUp_);
        server_.sendNuclearBatch(machine, tourneyPlayerID());
    }

    SpincupServer& server_ = tourneyServer();
    SpincupPowerUpDefinitions& catalogue_ = server_.powerUps();
    SpincupPowerUpRpcVO powerUp_;
    StatusMoments::Ticket ticket_ = 0;
    AccountList::Ticket accountTicket_ = 0;
    bool isInDoubt_ = false;
};

} // namespace

void addBuyPowerUpCommand(MainController& controller)
{
    controller.addNewCommand<SpincupBuyPowerUpCommand>(SpincupBuyPowerUpEvent::TOURNEY_BUY_POWERUP);
}

} // namespace spincup

#include "tournament/model/SpincupModel.h"
#include "tournament/tasks/CommandSupport.h"

#include "machine/contract/MachineConfig.h"

namespace spincup {
namespace {

/// The symbols on the strips of the machine that a registration plays; none while its configuration is
/// unknown.
std::optional<QSet<QString>> symbolsOf(int tourneyPlayerID)
{
    SpincupServer& server = tourneyServer();
    const TourneyPtr tourney = server.isActive(tourneyPlayerID)
                                   ? server.activeTourney()
                                   : server.tourneys().getTourneyFromTourneyPlayerId(tourneyPlayerID);
    const OptionalText& document = tourney ? tourney->definition().slotDef.slotConfig : OptionalText();
    const std::optional<MachineConfig> config = document ? MachineConfig::parse(*document) : std::nullopt;
    if (!config)
        return std::nullopt;
    QSet<QString> symbols;
    for (const SlotConfigReelVO& strip : config->reels.strips) {
        for (const SlotConfigReelSymbolVO& symbol : strip.symbols)
            symbols.insert(symbol.id);
    }
    return symbols;
}

std::vector<int> lineNumbers(const SlotBet& bet)
{
    std::vector<int> numbers;
    for (const QString& viewId : bet.payLines)
        numbers.push_back(toInteger(parseNumber(viewId)));
    return numbers;
}

StatusMoments& moments()
{
    return tourneyServer().tourneys().moments();
}

/// Whether the answer about that registration to a request that went out at `ticket`, and that sets those
/// power-ups, may be older than the figures on show.
bool isAnswerInDoubt(int tourneyPlayerID, StatusMoments::Ticket ticket, std::span<const int> powerUps = {})
{
    return moments().mayBeOlderThanShown(tourneyServer().instanceOf(tourneyPlayerID), ticket, powerUps);
}

/// A spin or a nudge: whatever goes wrong, the machine is told, and only a fault opens a popup.
template <typename EventType, typename RequestType>
class ReelCommand : public PlainFaultCommand<EventType, RequestType> {
protected:
    int tourneyPlayerID() const { return this->request().tourneyPlayerID; }

    /// Sends it, noted among the plays of its registration.
    void sendPlay(RequestType request, bool isMachines)
    {
        ticket_ = moments().playAsked(tourneyServer().instanceOf(request.tourneyPlayerID), isMachines);
        this->send(std::move(request));
    }

    bool isOvertaken() const
    {
        const SpincupServer& server = tourneyServer();
        return moments().isOvertaken(server.instanceOf(tourneyPlayerID()), ticket_,
                                     server.isSpinningFor(tourneyPlayerID()));
    }

    /// Hands a spin's or nudge's result to the machine that asked for it, if it is still loaded.
    void showResult(const SpincupSpinResultVO& result) const
    {
        if (moments().isOfLoadedMachine(ticket_))
            tourneyServer().spinResult(result, tourneyPlayerID());
        else
            tourneyServer().spinResultOffMachine(result, tourneyPlayerID());
    }

    /// Whether the answer may be older than what is on show, given what its results set: the power-ups that
    /// `used` names, and those that the results use up.
    bool mayBeOlderThanShown(std::span<const SpincupSpinResultVO> results, std::vector<int> used) const
    {
        for (const SpincupSpinResultVO& result : results)
            std::ranges::copy(SpincupServer::powerUpsUsedBy(result), std::back_inserter(used));
        return isAnswerInDoubt(tourneyPlayerID(), ticket_, used);
    }

    void catchUpOvertaken() const
    {
        Logging::debug(this->name(), ".result(): Overtaken by a later play, asking how things stand");
        tourneyServer().catchUpOnceShown(tourneyPlayerID());
    }

    void failForLackOfData(const TaskResponse& response)
    {
        Logging::error(this->name(), ".result(): No spin data!");
        failed(response.message.value_or(""));
    }

    /// A machine would draw a symbol that it lacks as a blank, so such results are no answer. Logs the first
    /// such symbol and gives true.
    bool showsUnknownSymbols(std::span<const SpincupSpinResultVO> results) const
    {
        const std::optional<QSet<QString>> known = symbolsOf(tourneyPlayerID());
        if (!known)
            return false;
        for (const SpincupSpinResultVO& result : results) {
            for (const QStringList& column : result.reels) {
                for (const QString& symbol : column) {
                    if (!known->contains(symbol)) {
                        Logging::error(this->name(),
                                       ".result(): Unusable transferObject: the machine has no symbol \"",
                                       symbol, "\"");
                        return true;
                    }
                }
            }
        }
        return false;
    }

    void badReply(const TaskResponse&) override
    {
        Logging::error(this->name(), ".result(): Unexpected transferObject");
    }

    void refused(const TaskResponse& response) override
    {
        Logging::error(this->name(), ".result(): Refused: ", response.result);
    }

    /// The server may have played it all the same, or have refused because its credits are not the machine's.
    void failed(const QString& message) override
    {
        tourneyServer().spinError(message, tourneyPlayerID());
        tourneyServer().catchUp(tourneyPlayerID());
    }

private:
    StatusMoments::Ticket ticket_ = 0;
};

class SpincupSpinCommand final : public ReelCommand<SpincupSpinEvent, SpincupSpinRequest> {
public:
    void execute(const Event& event) override
    {
        const SpincupSpinVO& spin = event.spinVO;
        isNuclear_ = spin.isNuclear;
        tourneyServer().autoRebuyHandler().setNextSpinCostAmount(spin.useFreeSpin ? AmountVO()
                                                                                  : spin.bet.total());
        sendPlay({.sessionID = spin.loginSessionID,
                  .tourneyPlayerID = spin.tourneyPlayerID,
                  .coinSize = spin.bet.coinSize,
                  .coins = spin.bet.coins,
                  .paylines = lineNumbers(spin.bet),
                  .paylinesStr = spin.bet.payLines,
                  .numberOfSpins = spin.numberOfSpins,
                  .hold = spin.hold.empty() ? std::nullopt : std::optional(spin.hold),
                  .useFreeSpin = spin.useFreeSpin},
                 !isNuclear_); // a batch is the purchase's
    }

private:
    void succeeded(const Reply& reply, const TaskResponse& response) override
    {
        if (isOvertaken()) {
            endNuclearMode();
            return catchUpOvertaken();
        }
        std::span<const SpincupSpinResultVO> results;
        if (reply.result)
            results = {&*reply.result, 1};
        else if (reply.list)
            results = *reply.list;
        if (showsUnknownSymbols(results))
            return failed(response.message.value_or(""));
        // A batch uses up its Nuclear at the end of its replay.
        const bool isInDoubt = mayBeOlderThanShown(results, isNuclear_ ? std::vector<int>{PowerUpIds::NUCLEAR}
                                                                       : std::vector<int>());
        if (reply.result) {
            showResult(*reply.result);
            endNuclearMode();
        } else if (reply.list && !reply.list->empty()) {
            tourneyServer().replayNuclearBatch(*reply.list, tourneyPlayerID());
        } else {
            return failForLackOfData(response);
        }
        if (isInDoubt)
            tourneyServer().catchUpOnceShown(tourneyPlayerID());
    }

    void failed(const QString& message) override
    {
        endNuclearMode();
        ReelCommand::failed(message);
    }

    /// For a batch that no replay will end.
    void endNuclearMode() const
    {
        if (isNuclear_)
            tourneyServer().endNuclearMode(tourneyPlayerID());
    }

    bool isNuclear_ = false;
};

class SpincupNudgeCommand final : public ReelCommand<SpincupNudgeEvent, SpincupNudgeRequest> {
public:
    void execute(const Event& event) override
    {
        sendPlay({.sessionID = mainModel().sessionID(),
                  .tourneyPlayerID = event.tourneyPlayerID,
                  .coinSize = event.bet.coinSize,
                  .coins = event.bet.coins,
                  .paylines = lineNumbers(event.bet),
                  .nudgeReel = event.nudgeReel,
                  .nudgeUp = event.up},
                 true);
    }

private:
    void succeeded(const Reply& reply, const TaskResponse& response) override
    {
        const bool isLate = isOvertaken();
        const std::span<const SpincupSpinResultVO> results =
            reply.result ? std::span(&*reply.result, 1) : std::span<const SpincupSpinResultVO>();
        const bool isInDoubt = mayBeOlderThanShown(results, {usedNudge()});
        useUpNudge();
        if (isLate)
            return catchUpOvertaken();
        if (reply.result && showsUnknownSymbols(std::span(&*reply.result, 1)))
            return failed(response.message.value_or(""));
        if (!reply.result)
            return failForLackOfData(response);
        showResult(*reply.result);
        if (isInDoubt)
            tourneyServer().catchUpOnceShown(tourneyPlayerID());
    }

    void badReply(const TaskResponse& response) override
    {
        useUpNudge();
        ReelCommand::badReply(response);
    }

    /// The machine takes its nudge buttons away, so the nudge that the player still owns goes back on offer.
    void failed(const QString& message) override
    {
        releaseNudges();
        ReelCommand::failed(message);
    }

    void useUpNudge() const
    {
        if (const auto status = tourneyServer().statusToChange(tourneyPlayerID()))
            status->usePowerUp(usedNudge());
        releaseNudges();
    }

    int usedNudge() const { return request().nudgeUp ? PowerUpIds::NUDGEUP : PowerUpIds::NUDGE; }

    void releaseNudges() const
    {
        tourneyServer().releasePowerUps({PowerUpIds::NUDGE, PowerUpIds::NUDGEUP}, tourneyPlayerID());
    }
};

/// A pick that fails opens no popup: the player gets it back.
class SpincupBonusClickCommand final : public TaskCommand<SpincupBonusClickEvent, SpincupBonusClickRequest> {
public:
    void execute(const Event& event) override
    {
        const SpincupBonusClickVO& click = event.clickVO;
        ticket_ = moments().now();
        send({click.loginSessionID, click.tourneyPlayerID, click.clickFieldID});
    }

private:
    void received(const std::optional<TaskResponse>& response) override
    {
        Logging::debug("SpincupBonusClickCommand.result(): ", response);
    }

    void succeeded(const Reply& reply, const TaskResponse& response) override
    {
        const int tourneyPlayerID = request().tourneyPlayerID;
        const bool isInDoubt = isAnswerInDoubt(tourneyPlayerID, ticket_);
        tourneyServer().bonusClickResult(reply.getBonusClickResult(response.constructionTime),
                                         reply.winTotalSpincup, tourneyPlayerID);
        if (isInDoubt)
            tourneyServer().catchUpOnceShown(tourneyPlayerID);
    }

    void refused(const TaskResponse& response) override
    {
        if (response.result == TaskResult::NO_BONUS_GAME)
            closeSettledGame();
    }

    /// A batch or a late spin has overtaken the game, and the server has made its picks. Left open, it would
    /// keep the machine from spinning for good.
    void closeSettledGame() const
    {
        SpincupServer& server = tourneyServer();
        if (const auto status = server.statusToChange(request().tourneyPlayerID))
            status->setBonusGameState(std::nullopt);
        if (server.isOnMachine(request().tourneyPlayerID) && server.slotBonusGUI())
            server.slotBonusGUI()->nuclearResult({});
    }

    void faulted(const Fault& fault) override { logFault(fault); }

    /// As after a failed spin, the server may have taken the pick, or refused it because the client's picture
    /// of the game is not the server's.
    void failed(const QString& message) override
    {
        tourneyServer().bonusClickError(message, request().tourneyPlayerID);
        tourneyServer().catchUp(request().tourneyPlayerID);
    }

    StatusMoments::Ticket ticket_ = 0;
};

} // namespace

void addPlayCommands(MainController& controller)
{
    controller.addNewCommand<SpincupSpinCommand>(SpincupSpinEvent::SPINCUP_SPIN);
    controller.addNewCommand<SpincupNudgeCommand>(SpincupNudgeEvent::SPINCUP_NUDGE);
    controller.addNewCommand<SpincupBonusClickCommand>(SpincupBonusClickEvent::SPINCUP_BONUS_CLICK);
}

} // namespace spincup

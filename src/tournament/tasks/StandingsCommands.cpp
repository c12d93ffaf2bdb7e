#include "server/social/AvatarUserUtil.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/model/SpincupModel.h"
#include "tournament/records/LobbyTasks.h"
#include "tournament/tasks/CommandSupport.h"

namespace spincup {
namespace {

/// The game's own players have no profile but what a ranking tells of them.
void storeName(const SpincupRankV21VO& entry)
{
    if (!entry.name || AvatarUserUtil::isFacebookID(entry.id) || parseNumber(entry.id) < 0)
        return;
    PlayerDataFBList& players = mainModel().players();
    if (const auto profile = players.getProfile(entry.id))
        profile->setName(*entry.name);
    else
        players.newProfile(entry.id, *entry.name);
}

class SpincupStatusDetailsCommand final
    : public PlainFaultCommand<SpincupStatusDetailsEvent, SpincupStatusDetailsRequest> {
public:
    void execute(const Event& event) override
    {
        send({.sessionID = mainModel().sessionID(),
              .noOfRanks = event.count,
              .tourneyID = event.tourneyid,
              .current = event.current});
    }

private:
    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        const auto details = std::make_shared<SpincupStatusDetailsVO>(reply.details);
        details->timestamp = scheduler().now();
        details->setRank();
        for (const auto& entry : details->topRanks)
            storeName(*entry);
        tourneyServer().tourneys().setStatusDetails(details, request().noOfRanks);
    }

    void refused(const TaskResponse&) override
    {
        Logging::error("SpincupStatusDetailsCommand.result(): No data received!");
    }
};

class SpincupGetWinboxDataCommand final
    : public PlainFaultCommand<SpincupGetWinboxDataEvent, SpincupGetWinboxDataRequest> {
public:
    void execute(const Event& event) override { send({.tourneyID = event.tourneyID}); }

private:
    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        if (const TourneyPtr tourney = tourneyServer().findTourney(reply.limit.tourneyID))
            tourney->setWinboxData(reply.limit);
    }
};

class SpincupGetPlayerResultsCommand final
    : public OneAtATime<PlainFaultCommand<SpincupGetPlayerResultsEvent, SpincupGetPlayerResultsRequest>> {
    Request makeRequest(const Event&) override { return {.sessionID = mainModel().sessionID()}; }

    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        Logging::debug("SpincupGetPlayerResultsCommand.result(): ", reply.results);
        tourneyServer().setPlayerTourneyResultList(reply.results);
    }

    void refused(const TaskResponse&) override {}
};

} // namespace

void addStandingsCommands(MainController& controller)
{
    controller.addNewCommand<SpincupStatusDetailsCommand>(SpincupStatusDetailsEvent::SPINCUP_STATUS_DETAILS);
    controller.addNewCommand<SpincupGetWinboxDataCommand>(SpincupGetWinboxDataEvent::SPINCUP_WINBOX_DATA);
    controller.addNewCommand<SpincupGetPlayerResultsCommand>(
        SpincupGetPlayerResultsEvent::GET_PLAYER_TOURNEY_RESULTS);
}

} // namespace spincup

/*
 * Fetches leaderboards, achievements and achievement bonuses: each command turns an event into a
 * request and stores the answer in the tournament model, from which the screens read. The two
 * leaderboard commands drop an event while a request of their own kind is out, and the bonus
 * command does the same through a flag in the model. Requests for achievements may overlap.
 */
#include "tournament/model/BoardEvents.h"
#include "tournament/model/SpincupModel.h"
#include "tournament/tasks/CommandSupport.h"

namespace spincup {
namespace {

class SpincupGetAvailableLeaderboardsCommand final
    : public OneAtATime<
          TaskCommand<SpincupGetAvailableLeaderboardsEvent, SpincupGetAvailableLeaderboardsRequest>> {
    Request makeRequest(const Event&) override { return {}; }

    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        tourneyModel().leaderboardData().setAvailableLeaderboardsList(reply.leaderboardList);
        // The lobby's board keeps its own list, so both have to be set or they would offer
        // different boards.
        tourneyModel().mainLobbyLeaderboardData().setAvailableLeaderboardsList(reply.leaderboardList);
    }

    void refused(const TaskResponse& response) override
    {
        Logging::error("SpincupGetAvailableLeaderboardsCommand.result: ", response);
        showRefusal(response);
    }
};

// Serves both the current and the previous board. The two share one pending flag, so asking for
// the previous board while the current one is on its way is dropped.
class SpincupGetLeaderboardCommand final
    : public OneAtATime<TaskCommand<SpincupGetLeaderboardEvent, SpincupGetLeaderboardRequest>> {
    Request makeRequest(const Event& event) override
    {
        return {.type = event.isPrevious() ? Request::PREVIOUS_LEADERBOARD : Request::CURRENT_LEADERBOARD,
                .scheduleID = event.scheduleID,
                .start = event.start,
                .rows = event.rows,
                .sessionID = mainModel().sessionID()};
    }

    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        // What was asked decides where the rows go, so the period and the row count come from the
        // request and not from the reply.
        const bool previous = request().type == Request::PREVIOUS_LEADERBOARD;
        tourneyModel().leaderboardData().updateLeaderboard(reply.leaderboard, previous, request().rows);
        // The lobby's board takes current standings only; a previous board would overwrite them.
        if (!previous)
            tourneyModel().mainLobbyLeaderboardData().updateLeaderboard(reply.leaderboard, previous,
                                                                        request().rows);
    }

    void refused(const TaskResponse&) override {}
};

class SpincupGetAchievementsCommand final
    : public TaskCommand<SpincupGetAchievementsEvent, SpincupGetAchievementsRequest> {
public:
    void execute(const Event&) override { send({.sessionID = mainModel().sessionID()}); }

private:
    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        tourneyModel().setPlayerAchievements(reply.achievements);
    }
};

/// The achievements screen acts when the flag turns false, so that comes after the bonus has been stored.
class SpincupGetAchievementBonusCommand final
    : public TaskCommand<SpincupGetAchievementBonusEvent, SpincupGetAchievementBonusRequest> {
public:
    void execute(const Event& event) override
    {
        // A second event while a bonus is out is ignored, so one bonus is not requested twice at
        // once.
        if (tourneyModel().achievementBonusRequested())
            return;
        // Raised before sending, so that whatever ends the request finds the flag set and can
        // clear it.
        tourneyModel().setAchievementBonusRequested(true);
        send({.sessionID = mainModel().sessionID(), .bonusType = event.bonusType});
    }

private:
    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        tourneyModel().setPlayerAchievementBonus(reply.bonus);
        tourneyModel().setAchievementBonusRequested(false);
    }

    // Left set after a failure, the flag would make execute() ignore every later bonus event.
    void failed(const QString&) override { tourneyModel().setAchievementBonusRequested(false); }
};

} // namespace

void addBoardCommands(MainController& controller)
{
    controller.addNewCommand<SpincupGetAvailableLeaderboardsCommand>(
        SpincupGetAvailableLeaderboardsEvent::GET_AVAILABLE_LEADERBOARDS);
    controller.addNewCommand<SpincupGetLeaderboardCommand>(
        SpincupGetLeaderboardEvent::GET_CURRENT_LEADERBOARD);
    // The same class as for the current board; the event's isPrevious() tells makeRequest() which
    // one is meant.
    controller.addNewCommand<SpincupGetLeaderboardCommand>(
        SpincupGetLeaderboardEvent::GET_PREVIOUS_LEADERBOARD);
    controller.addNewCommand<SpincupGetAchievementsCommand>(SpincupGetAchievementsEvent::GET_ACHIEVEMENTS);
    controller.addNewCommand<SpincupGetAchievementBonusCommand>(
        SpincupGetAchievementBonusEvent::GET_ACHIEVEMENT_BONUS);
}

} // namespace spincup

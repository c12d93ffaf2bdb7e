/*
 * Feeds the goal box and the score bar from the same sources, so that the two agree. A tournament
 * gives both their fixed prize limits and goes to the refresher, whose answers are passed on to
 * both. Winnings and the countdown are handed in from outside.
 */
#include "screens/play/scorebar/SpincupMyStatsView.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"

namespace spincup {

SpincupMyStatsView::SpincupMyStatsView()
{
    Logging::debug("SpincupPrizesBoxView.init(): For playerGoalBox");
    Logging::debug("SpincupScoreBarView.init(): For scoreBarBox");
    connect(&player_, &PlayerLookup::avatarChanged, this, [this] {
        Logging::debug("SpincupPlayerGoalBoxView.updateAvatar(", player_.playerId(), ")");
        Logging::debug("SpincupScoreBarView.updateAvatar(", player_.playerId(), ")");
    });
    watch(&refresh_, &WinboxRefresh::dynamicPrizeDataChanged, this, [this] {
        playerGoalBox_.setWinboxDynamicData(refresh_.dynamicPrizeData());
        scoreBarBox_.setWinboxDynamicData(refresh_.dynamicPrizeData());
    });
}

void SpincupMyStatsView::setActiveTourney(const TourneyPtr& tourney)
{
    // Without a tournament both boxes get empty limits, and the refresher is still told, so that
    // it stops asking. Only the avatar lookup is skipped.
    const auto staticPrizeData = tourney ? std::optional(tourney->definition().prizeLimit) : std::nullopt;
    playerGoalBox_.setWinboxStaticData(staticPrizeData);
    scoreBarBox_.setWinboxStaticData(staticPrizeData);
    refresh_.setActiveTourney(tourney);
    if (!tourney)
        return;
    player_.lookUp(mainModel().playerID());
    Logging::debug("SpincupPlayerGoalBoxView.createPlayerGoalBox(): Requested avatar for ",
                   player_.playerId());
}

void SpincupMyStatsView::setCountdownValue(double milliseconds)
{
    // A countdown that has run below zero shows as zero.
    setCountdownText(StaticUtils::formatSecondsToHourMinutesSecs(milliseconds > 0 ? milliseconds / 1000 : 0));
}

void SpincupMyStatsView::setWinPlayer(AmountVO winnings)
{
    playerGoalBox_.setWinPlayer(winnings);
    scoreBarBox_.setWinPlayer(winnings);
}

} // namespace spincup

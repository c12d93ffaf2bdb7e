/*
 * Keeps the countdown, the rank polls and the winnings box in step with the server's active
 * tournament. A change of tournament goes through setActiveTourney, which switches everything off
 * for the old one, swaps, and switches it on for the new one. The page and the selected tab decide
 * which poll runs. When the time is up, tourneyStop stops the timers and declares the end to
 * ending_, which carries it out at once or waits for a running spin or Nuclear batch. The
 * countdown exists only from the first show on, so code that can run earlier checks for it.
 */
#include "screens/play/active/SpincupDetailsScreenPM.h"

#include "core/StaticUtils.h"
#include "screens/play/active/Prompts.h"
#include "screens/play/powerups/SpincupPowerUpToolTip.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

SpincupDetailsScreenPM::SpincupDetailsScreenPM()
{
    const SpincupServer* server = &tourneyServer();
    serverWatches_.add(
        connect(server, &SpincupServer::slotSpinDone, this, &SpincupDetailsScreenPM::spinDoneHandler));
    serverWatches_.add(connect(server, &SpincupServer::slotSpinFailure, this, spinFailureHandler));
    serverWatches_.add(
        connect(server, &SpincupServer::slotCountUp, &winbox_, &TourneyWinnings::countUpHandler));
    serverWatches_.add(connect(server, &SpincupServer::bonusGameFinished, &winbox_,
                               &TourneyWinnings::bonusGameFinishedHandler));
    serverWatches_.add(
        connect(server, &SpincupServer::statusListed, &winbox_, &TourneyWinnings::statusListedHandler));
    serverWatches_.add(
        connect(server, &SpincupServer::nuclearBatchAnswered, &ending_, &TourneyEnding::handleTourneyEnd));
    connect(&ending_, &TourneyEnding::ended, this, &SpincupDetailsScreenPM::spincupInstanceEnd);
    watch(server, &SpincupServer::activeTourneyChanged, serverWatches_,
          [this, server] { setActiveTourney(server->activeTourney()); });
}

AmountVO SpincupDetailsScreenPM::startAmount() const
{
    return activeTourney_ ? activeTourney_->definition().startAmount : AmountVO();
}

// The empty list is a member, so that the reference handed out stays valid while no tournament is
// active.
SpincupTopRankList::Entries& SpincupDetailsScreenPM::topList(SpincupTopRankList& (SpincupVO::*list)())
{
    return activeTourney_ ? std::invoke(list, activeTourney_).topList() : noRanks_;
}

void SpincupDetailsScreenPM::setSelectedTabStatsBox(int tab)
{
    const bool isAnother = assign(selectedTabStatsBox_, tab);
    // Runs even if the tab is the same, since the page may have changed in the meantime and the
    // choice of poll depends on both.
    setTimerStatus(true);
    if (isAnother)
        Q_EMIT selectedTabStatsBoxChanged();
}

void SpincupDetailsScreenPM::handleFirstShow()
{
    // A tournament may have become active before the first show, so its end time is taken up here.
    countdownTimer_ = std::make_unique<CountDownTimer>(
        "TourneyDetailCountdown", std::bind_front(&SpincupDetailsScreenPM::countdownHandler, this),
        activeTourney_ ? activeTourney_->getEndTime() : QDateTime());
    if (activeTourney_)
        setRemainingPlayons(playonsLeftIn(*activeTourney_));
    setShowDetailsStatus(true);
    stopSoonIfOver();
}

void SpincupDetailsScreenPM::handleSubsequentShows()
{
    if (activeTourney_) {
        runPlayonCheck(*activeTourney_);
        setRemainingPlayons(playonsLeftIn(*activeTourney_));
    }
    setShowDetailsStatus(true);
}

void SpincupDetailsScreenPM::showPlayHandler()
{
    if (!activeTourney_)
        return;
    setShowDetailsStatus(true);
    // Winnings that the server has settled count as well, so a player who comes back with a prize
    // gets the prize welcome even while the box still stands at zero.
    showTourneyWelcomePopup(*activeTourney_, winbox_.isPrizeWonIn(*activeTourney_));
}

void SpincupDetailsScreenPM::hidePlayHandler()
{
    tourneyServer().autoRebuyHandler().hideAutoRebuy();
    SpincupPowerUpToolTip::closeShown();
}

void SpincupDetailsScreenPM::handleHide()
{
    setShowDetailsStatus(false);
}

void SpincupDetailsScreenPM::handleDestroy()
{
    serverWatches_.clear();
    hidePlayHandler();
}

void SpincupDetailsScreenPM::setActiveTourney(TourneyPtr tourney)
{
    if (tourney == activeTourney_)
        return;
    // Has to come before the swap: runOnly reaches the lists through activeTourney_, so afterwards
    // the old tournament's polls could no longer be stopped from here.
    setShowDetailsStatus(false);
    ending_.drop();
    const TourneyPtr former = std::exchange(activeTourney_, std::move(tourney)); // views still show its lists
    // The new end time goes in before the timer is started again below.
    if (countdownTimer_)
        countdownTimer_->setCountdownEnd(activeTourney_ ? activeTourney_->getEndTime() : QDateTime());
    setShowDetailsStatus(true);
    stopSoonIfOver();
    Q_EMIT activeTourneyChanged();
}

void SpincupDetailsScreenPM::setShowDetailsStatus(bool on)
{
    setTimerStatus(on);
    if (on && activeTourney_) {
        const SpincupDefinition& definition = activeTourney_->definition();
        setActiveSlotUrl(definition.slotDef.moduleAddress());
        setDuration(StaticUtils::formatSeconds(definition.type.getDuration()));
    } else {
        setActiveSlotUrl(std::nullopt);
        setDuration("");
        winbox_.setAmount({});
    }
}

void SpincupDetailsScreenPM::setTimerStatus(bool on)
{
    if (on && activeTourney_) {
        if (countdownTimer_)
            countdownTimer_->startTimer();
        runPollsOfPage();
        return;
    }
    // Also reached when switched on without a tournament, as there is then nothing to count down
    // to.
    if (countdownTimer_)
        countdownTimer_->stopTimer();
    if (activeTourney_) {
        tourneyServer().stopNuclearReplay();
        runOnly(nullptr, false);
    }
}

void SpincupDetailsScreenPM::runPollsOfPage()
{
    const auto page = tourneyModel().tourneysUniverseCurrentPage();
    if (page == SpincupModel::SPINCUP_DETAILS_SCREEN)
        return runOnly(&activeTourney_->top10Rank(), false);
    // On any other page the polls stay as they were.
    if (page != SpincupModel::SPINCUP_PLAY_SCREEN)
        return;
    switch (selectedTabStatsBox_) {
    case PLAY_SCREEN_MYSTATS_TAB: return runOnly(nullptr, true);
    case PLAY_SCREEN_TOP100_TAB: return runOnly(&activeTourney_->top100Rank(), false);
    case PLAY_SCREEN_POWERUPS_TAB: return runOnly(nullptr, false);
    default: return;
    }
}

void SpincupDetailsScreenPM::runOnly(const SpincupTopRankList* poll, bool myStats)
{
    setRunMyStatsUpdates(myStats);
    for (auto* list :
         {&activeTourney_->top10Rank(), &activeTourney_->top25Rank(), &activeTourney_->top100Rank()}) {
        // Lists are compared by address, so a null poll matches none of them and all three stop.
        if (list == poll)
            list->runUpdates();
        else
            list->stopUpdates();
    }
}

void SpincupDetailsScreenPM::countdownHandler(CountDownTimer::Kind kind, double value)
{
    if (!activeTourney_)
        return;
    // Any other kind is taken as the end of the time, but only while the timer is running.
    if (kind == CountDownTimer::timer)
        setCountdownValue(value);
    else if (countdownTimer_ && countdownTimer_->isRunning())
        tourneyStop();
}

/// Whoever makes a tournament active is about to show it, and would undo an end that came any sooner.
void SpincupDetailsScreenPM::stopSoonIfOver()
{
    if (countdownTimer_ && activeTourney_ && activeTourney_->getRemainingTime() <= 0)
        overdueStop_.startOnce(0ms, [this] { tourneyStop(); });
    else
        overdueStop_.stop();
}

/// The timers go first: they settle a Nuclear replay, all of whose spins count towards the prize.
void SpincupDetailsScreenPM::tourneyStop()
{
    setTimerStatus(false);
    setCountdownValue(0);
    ending_.declare();
}

void SpincupDetailsScreenPM::spinDoneHandler(const SpinResultPtr& result)
{
    // Comes before the end is handled: carrying that out clears the server's active tournament,
    // and without one a score that has just reached the prize cut-off is no longer celebrated.
    winbox_.spinDoneHandler();
    if (result)
        tourneyServer().releasePowerUpsAfter(*result);
    ending_.handleTourneyEnd();
    if (!ending_.isPending()) // no play-on for a tournament that is over
        tourneyServer().autoRebuyHandler().handleSpinDone(result);
}

} // namespace spincup

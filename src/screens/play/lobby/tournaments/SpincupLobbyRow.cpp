/*
 * Fills one row with a tournament instance and counts down its remaining time while the parent
 * screen is shown. setData moves the texts and the status watches to the new instance, and
 * updateCountdown then starts or stops the timer, as it does when the screen is shown or hidden.
 * Timer calls lead to countdownHandler, which may mark the instance as ended, and that can call
 * setData on this same row before it returns.
 */
#include "screens/play/lobby/tournaments/SpincupLobbyRow.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "platform/storage/Folders.h"
#include "screens/play/lobby/tournaments/SpincupPlayLobbyScreenPM.h"

namespace spincup {

namespace {

constexpr auto ICON_FOLDER = "./download/korvane/tourney/tourneyicons/";
constexpr double LAST_MINUTE = 60'000;

} // namespace

SpincupLobbyRow::SpincupLobbyRow(const Screen& parentScreen)
    : parentScreen_(parentScreen),
      countdownTimer_("SpincupLobbyEndRendererCountdown",
                      [this](CountDownTimer::Kind, double) { countdownHandler(); })
{
    connect(&parentScreen, &Screen::shown, this, &SpincupLobbyRow::updateCountdown);
    connect(&parentScreen, &Screen::hidden, this, &SpincupLobbyRow::updateCountdown);
}

void SpincupLobbyRow::setData(TourneyPtr tourney)
{
    // Being given the same instance again changes nothing, so its watches and countdown go on
    // undisturbed.
    if (!assign(lobbyData_, std::move(tourney)))
        return;
    // Ends the watches on the former instance, whose changes would otherwise still be written into
    // this row.
    statusWatches_.clear();
    if (const SpincupVO* shown = lobbyData_.get()) {
        showDefinition(shown->definition());
        watch(shown, &SpincupVO::tourneyFullChanged, statusWatches_,
              [this, shown] { setTourneyFull(shown->tourneyFull()); });
        watch(shown, &SpincupVO::playerRegisteredChanged, statusWatches_,
              [this, shown] { setPlayerRegistered(shown->playerRegistered()); });
    }
    updateCountdown();
}

void SpincupLobbyRow::showDefinition(const SpincupDefinition& definition)
{
    setName(definition.name);
    setDesc(definition.desc);
    setIcon(resolveInside(ICON_FOLDER, definition.icon).value_or(""));
    setCurrency(definition.currency.label());
    setBuyin(StaticUtils::formatNumberNoDecimals(definition.buyIn));
}

void SpincupLobbyRow::clickHandler()
{
    if (!lobbyData_ || lobbyData_->tourneyEnded()) {
        Logging::debug("SpincupLobbyDetailsButtonRenderer.clickHandler(): Ignoring Button click, "
                       "invalid tourney has ended");
        return;
    }
    Logging::debug("SpincupLobbyDetailsButtonRenderer.clickHandler(): Details Button clicked");
    // A copy goes out, so the receiver's reference stays good even if the row is given another
    // instance during the signal.
    Q_EMIT detailsButtonClicked(TourneyPtr(lobbyData_));
}

void SpincupLobbyRow::updateCountdown()
{
    if (!lobbyData_ || !parentScreen_.isShown()) {
        countdownTimer_.stopTimer();
        return;
    }
    countdownTimer_.startTimer();
    // Set at each call, since the row may hold another instance than when the timer last ran. The
    // direct call to countdownHandler then fills in the text without waiting for a tick.
    countdownTimer_.setCountdownEnd(lobbyData_->getEndTime());
    countdownHandler();
}

/// Asks the instance and not the countdown: the end of a row above may just have handed this row another one.
void SpincupLobbyRow::countdownHandler()
{
    if (!lobbyData_)
        return;
    const double left = lobbyData_->getRemainingTime();
    setCountdownText(StaticUtils::formatSecondsToDaysOrHoursMinutesSecs(left / 1000));
    // With 59000 milliseconds left the flag is set, with exactly 60000 it is not.
    setEndsSoon(left < LAST_MINUTE);
    // The check of the flag keeps an instance from being marked twice. Marking stands last because
    // lobbyData_ may be another instance, or none, when it returns.
    if (left < SpincupPlayLobbyScreenPM::LEAST_TIME_LEFT && !lobbyData_->tourneyEnded())
        markEnded();
}

/// The instance leaves the list at once, which gives this row the next one or none.
void SpincupLobbyRow::markEnded()
{
    // Keeps hold of the instance while setTourneyEnded runs, as lobbyData_ may be replaced in the
    // meantime.
    const TourneyPtr ended = lobbyData_;
    Logging::debug("SpincupLobbyEndRenderer.countdownValue Setter: TID=", ended->tourneyID(),
                   ", End Flag set (Tourney removed from list)");
    ended->setTourneyEnded(true);
}

} // namespace spincup

/*
 * Holds the live state of one instance and spreads each change to what depends on it. Winbox
 * limits and status details both feed the player count, which in turn sets the full flag; details
 * also go on to the rank lists. Either source arms one timer that clears the data at the end of
 * the tournament.
 */
#include "tournament/lobby/SpincupVO.h"

#include "tournament/lobby/SpincupStaticUtils.h"

namespace spincup {

SpincupVO::SpincupVO(double tourneyID, std::shared_ptr<const SpincupDefinition> definition)
    : tourneyID_(tourneyID), definition_(std::move(definition))
{}

QDateTime SpincupVO::getEndTime() const
{
    return SpincupStaticUtils::getEndtimeFromTourneyId(tourneyID_, definition_->type);
}

double SpincupVO::getRemainingTime() const
{
    return SpincupStaticUtils::getRemainingTimeFromTourneyId(tourneyID_, definition_->type);
}

void SpincupVO::setPlayersRegisteredCount(int count)
{
    if (!assign(playersRegisteredCount_, count))
        return;
    // The full flag is updated before the signal, so observers of the count already see the two
    // agree.
    setTourneyFull(definition_->isFullWith(count));
    Q_EMIT playersRegisteredCountChanged();
}

void SpincupVO::setPlayerStatus(std::shared_ptr<SpincupPlayerStatusVO> status)
{
    const bool isAnother = assign(playerStatus_, std::move(status));
    // This runs even when the same object is passed again, because updatePlayerStatus changes the
    // held status in place and its registration count may have moved.
    setPlayerRegistered(playerStatus_ && playerStatus_->regCount() >= 1);
    if (isAnother)
        Q_EMIT playerStatusChanged();
}

std::optional<SpincupPlayonVO> SpincupVO::getNextPlayon() const
{
    if (!playerStatus_ || playerStatus_->regCount() < 1)
        return std::nullopt;
    // Registrations count from 1 for the buy-in, so a player with one registration is offered the
    // tier for number 2.
    return definition_->getPlayon(playerStatus_->regCount() + 1);
}

std::optional<AmountVO> SpincupVO::calcNewBalance(int registration) const
{
    if (registration == 1)
        return definition_->startAmount;
    const auto credits = definition_->getPlayonCredits(registration);
    // Play-on credits are added to what is left: 500 credits on a balance of 120 make 620. Without
    // a status there is no balance to add to.
    return credits && playerStatus_ ? std::optional(*credits + playerStatus_->balance()) : std::nullopt;
}

AmountVO SpincupVO::getWinnings(int registration) const
{
    return isPlayon(registration) ? playerStatus_->winnings() : AmountVO();
}

int SpincupVO::getBonusBarCount(int registration) const
{
    return isPlayon(registration) ? playerStatus_->bonusBarCount() : 0;
}

std::optional<SlotBonusClickResultVO> SpincupVO::getBonusGameState(int registration) const
{
    return isPlayon(registration) ? playerStatus_->bonusGameState() : std::nullopt;
}

void SpincupVO::updatePlayerStatus(int tourneyPlayerID, int registration, AmountVO balance)
{
    const auto status = playerStatus_ ? playerStatus_ : std::make_shared<SpincupPlayerStatusVO>();
    status->setTourneyID(tourneyID_);
    status->setTourneyPlayerID(tourneyPlayerID);
    // The three getters read the status being changed, so a play-on writes its own values back,
    // while a buy-in, number 1, writes empty ones. Each is read before its field is overwritten.
    status->setWinnings(getWinnings(registration));
    status->setBonusBarCount(getBonusBarCount(registration));
    status->setBonusGameState(getBonusGameState(registration));
    status->setBalance(balance);
    status->setRegCount(registration);
    setPlayerStatus(status);
}

void SpincupVO::setWinboxData(const std::optional<SpincupWinboxLimitVO>& limits)
{
    if (!assign(winboxData_, limits))
        return;
    setPlayersRegisteredCount(limits ? limits->totalNumberOfPlayers : 0);
    if (limits)
        armResetTimer();
    Q_EMIT winboxDataChanged();
}

void SpincupVO::setStatusDetails(const StatusDetailsPtr& details, int count)
{
    setPlayersRegisteredCount(details ? details->totalNumberOfPlayers : 0);
    for (SpincupTopRankList* list : rankLists()) {
        // Details asked for 25 ranks feed the lists of 10 and 25 but not the one of 100, which
        // would otherwise be cut short.
        if (count == ALL_RANKS || count >= list->playerCount())
            list->setStatusDetails(details);
    }
    if (details)
        armResetTimer();
}

void SpincupVO::stopRankTimers()
{
    for (SpincupTopRankList* list : rankLists())
        list->stopUpdates();
}

void SpincupVO::resetData()
{
    const TourneyPtr self = shared_from_this(); // an observer may let go of this instance
    // Must come before the details are cleared: a list whose updates still run answers null
    // details by requesting new ones at once.
    stopRankTimers();
    setStatusDetails(nullptr);
    setPlayerStatus(nullptr);
    setWinboxData(std::nullopt);
}

void SpincupVO::armResetTimer()
{
    // The end is fixed by the id, so a timer already running needs no new delay.
    if (resetTimer_.isRunning())
        return;
    resetTimer_.startOnce(toDelay(getRemainingTime()), [this] {
        // Activity is checked when the timer fires, not when it is armed, so an instance opened in
        // between keeps its data.
        if (!isActive_)
            resetData();
    });
}

} // namespace spincup

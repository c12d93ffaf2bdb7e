/*
 * Turns the server's word on the next bonus into an end in server time, and lets a timer count
 * down to it while the screen shows. An announcement and a reply to a collect request both go
 * through setCountdownEndIn, which stores the end and, once there is a timer, aligns it through
 * syncWithEnd. The timer's steps come back through countdownHandler into the properties. An end
 * that arrives before initBonus is kept and handed to the timer there. A reply may also credit an
 * account.
 */
#include "server/bonus/BonusController.h"

#include "core/AudioController.h"
#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"

#include <cmath>

namespace spincup {

// Nothing counts yet after this: the timer is started by a later show of the screen or a new end.
// Online, the controller becomes initialized when setCountdownEndIn runs with the timer in place.
void BonusController::initBonus(const QString& name, bool screenVisible, OptionalText bonusSound,
                                bool onlineMode)
{
    Logging::debug("BonusController:initBonus()");
    countdownName_ = name;
    screenVisible_ = screenVisible;
    bonusSound_ = std::move(bonusSound);
    countdownTimer_ = std::make_unique<CountDownTimer>(
        name, std::bind_front(&BonusController::countdownHandler, this), countdownEnd_);
    if (!onlineMode)
        setInitialized(true);
}

// An available bonus is not aligned again. Its countdown may have completed with some time left,
// and taking that value over would withdraw the bonus.
void BonusController::setScreenVisible(bool visible)
{
    screenVisible_ = visible;
    if (!countdownTimer_)
        return;
    if (!visible)
        return countdownTimer_->stopTimer();
    // Stopped at the hide, the countdown still holds the time that was left then, and its first step comes up
    // to a second after the show: until then the box would show a time as far off the server's end as the
    // lobby was off screen.
    if (countdownEnd_.isValid() && !bonusAvailable_)
        syncWithEnd();
    else
        startIfCounting();
}

void BonusController::initCountdown(double inTimeRemaining, std::optional<AmountVO> inBaseBonusAmount)
{
    Logging::debug("BonusController:initCountdown()");
    // A time that is not finite leaves the earlier amount and end in place.
    if (!std::isfinite(inTimeRemaining)) {
        Logging::error("BonusController.initCountdown(): The message has no time");
        return;
    }
    bonusAmount_ = inBaseBonusAmount;
    setCountdownEndIn(inTimeRemaining);
}

void BonusController::bonusResponse(const GetIntervalBonusResponseVO& vo)
{
    Q_EMIT collectEnded(applyResponse(vo));
}

AmountVO BonusController::applyResponse(const GetIntervalBonusResponseVO& vo)
{
    if (!std::isfinite(vo.nextMilli)) {
        Logging::error("BonusController.bonusResponse(): The reply has no time: ", vo);
        return {};
    }
    // Set outright, because setCountdownValue leaves the flag alone when the value has not
    // changed.
    setBonusAvailable(vo.nextMilli == 0);
    setCountdownEndIn(vo.nextMilli);
    // With 0 the bonus is still waiting to be collected, so an amount in the same reply is not
    // credited.
    if (vo.nextMilli == 0)
        return {};
    if (vo.currency && vo.amount && vo.amount->cents != 0)
        return credit(*vo.currency, *vo.amount);
    Logging::info("BonusController.bonusResponse(): Bonus not ready on server: ", vo);
    return {};
}

void BonusController::reset()
{
    setInitialized(false); // first, so that the box ignores the rest
    countdownEnd_ = {};
    bonusAmount_.reset();
    if (countdownTimer_)
        countdownTimer_->stopTimer();
    // Not a number is neither 0 nor above 0, so startIfCounting stays idle until a new end comes.
    setCountdownValue(NOT_A_NUMBER);
}

void BonusController::setCountdownEndIn(double msecs)
{
    // The end is kept as a moment, not as a duration, so the time left can be worked out again
    // after a pause. At server time 1000000 with 30000 to go, it is 1030000.
    countdownEnd_ =
        QDateTime::fromMSecsSinceEpoch(toInteger<qint64>(StaticUtils::serverTimeMsecs() + msecs), Qt::UTC);
    if (!countdownTimer_)
        return;
    syncWithEnd();
    setInitialized(true);
}

// Needs the timer; both callers check for it first.
void BonusController::syncWithEnd()
{
    countdownTimer_->setCountdownEnd(countdownEnd_);
    setCountdownValue(countdownTimer_->countdownValue());
    startIfCounting();
}

void BonusController::setCountdownValue(double value)
{
    if (!assign(countdownValue_, value))
        return;
    // Comes before the signal, so that a listener finds the flag in step with the new value.
    setBonusAvailable(value == 0);
    Q_EMIT countdownValueChanged();
}

void BonusController::countdownHandler(CountDownTimer::Kind kind, double value)
{
    if (kind == CountDownTimer::timer) {
        setCountdownValue(value);
        return;
    }
    Logging::debug("BonusController.countdownHandler(): Bonus ready, countdown: ", countdownName_, "=",
                   StaticUtils::formatSeconds(countdownValue_ / 1000));
    if (countdownTimer_)
        countdownTimer_->stopTimer();
    // Set here without the value: the countdown may complete at 400, say, where setCountdownValue
    // would not call the bonus available.
    setBonusAvailable(true);
}

void BonusController::startIfCounting()
{
    // A countdown completes with up to a second left. Started again, it would withdraw the bonus for a
    // moment.
    if (countdownTimer_ && screenVisible_ && countdownValue_ > 0 && !bonusAvailable_)
        countdownTimer_->startTimer();
}

AmountVO BonusController::credit(Currency currency, AmountVO amount)
{
    const auto& accounts = mainModel().accounts();
    const auto account = accounts ? accounts->getAccount(currency) : nullptr;
    if (!account) {
        Logging::error("BonusController.bonusResponse(): No account for ", currency);
        return {};
    }
    account->addAmount(amount);
    if (bonusSound_)
        AudioController::playSound(*bonusSound_);
    return amount;
}

} // namespace spincup

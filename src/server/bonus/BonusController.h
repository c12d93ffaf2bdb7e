#pragma once

#include "core/CountDownTimer.h"
#include "core/values/AmountVO.h"
#include "platform/runtime/Observable.h"
#include "server/protocol/GeneralRecords.h"

namespace spincup {

/// The interval bonus: when the next one can be collected, how large it is, and its crediting.
class BonusController : public QObject {
    Q_OBJECT
    Q_PROPERTY(double countdownValue READ countdownValue NOTIFY countdownValueChanged)
    /// Bound to its screen, and told an end since. When it turns true, everything else is up to date.
    SPINCUP_PROPERTY(bool, initialized, setInitialized, false)
    SPINCUP_PROPERTY(bool, bonusAvailable, setBonusAvailable, false)

public:
    /// Binds the controller to the screen with the bonus box, which reports its shows and hides from then on.
    /// `bonusSound` is a file of the application's folder. Offline, no end is waited for.
    void initBonus(const QString& name, bool screenVisible, OptionalText bonusSound = {},
                   bool onlineMode = false);
    /// The countdown steps only while the screen shows, and is aligned with the end again as it shows.
    void setScreenVisible(bool visible);

    /// The server has announced the next bonus, due in so many milliseconds.
    void initCountdown(double inTimeRemaining, std::optional<AmountVO> inBaseBonusAmount);
    /// The server has answered a request to collect.
    void bonusResponse(const GetIntervalBonusResponseVO& vo);
    /// A request to collect has got no usable answer.
    void bonusFailed() { Q_EMIT collectEnded({}); }
    /// Forgets the bonus of a player who has logged out: unbound again until the next player's first end.
    void reset();

    /// Milliseconds to the next bonus.
    double countdownValue() const { return countdownValue_; }
    const std::optional<AmountVO>& bonusAmount() const { return bonusAmount_; }
    /// In server time.
    const QDateTime& countdownEnd() const { return countdownEnd_; }

Q_SIGNALS:
    void countdownValueChanged();
    /// Once for each request to collect, with what it has added to an account: zero unless it was paid.
    void collectEnded(spincup::AmountVO credited);

private:
    void setCountdownEndIn(double msecs);
    /// Gives the countdown the end again, which tells the time left by the server's clock at once.
    void syncWithEnd();
    void setCountdownValue(double value);
    void countdownHandler(CountDownTimer::Kind kind, double value);
    void startIfCounting();
    /// These two give what has been credited.
    AmountVO applyResponse(const GetIntervalBonusResponseVO& vo);
    AmountVO credit(Currency currency, AmountVO amount);

    QDateTime countdownEnd_;
    double countdownValue_ = NOT_A_NUMBER;
    OptionalText bonusSound_;
    std::optional<AmountVO> bonusAmount_;
    bool screenVisible_ = false;
    QString countdownName_;
    std::unique_ptr<CountDownTimer> countdownTimer_;
};

} // namespace spincup

/*
 * Steps a bonus countdown through simulated time and checks when the bonus becomes available, when
 * it is paid, and what a hidden screen does to it. The controller becomes initialized once
 * initBonus() has bound it and a later initCountdown() supplies time and amount. Times are in
 * milliseconds and amounts in cents, so an amount of 500 reads as 5.00.
 */
#include "server/bonus/BonusController.h"

#include "server/model/MainModel.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

class BonusControllerTest : public ScopedTest {
protected:
    BonusControllerTest()
    {
        mainModel().init(false);
        gold = mainModel().accounts()->addAccount(Currency::GOLD, AmountVO(100));
    }

    void bind() { bonus.initBonus("Bonus", true, "ui/sounds/missing.ogg", true); }
    int soundsAskedFor() const { return log.count("AudioController.playSound"); }

    BonusController& bonus = mainModel().bonus();
    std::shared_ptr<AccountBalanceVO> gold;
};

TEST_F(BonusControllerTest, IsInitializedByTheFirstEndAfterBindingWithAllElseUpToDate)
{
    // A countdown set before binding does not count as initialization, and binding afterwards does
    // not make up for it.
    bonus.initCountdown(5000, AmountVO(1));
    bind();
    EXPECT_FALSE(bonus.initialized());

    QString seen;
    // The values are read inside the signal handler, so the test sees what a listener sees at that
    // moment: the new 90000 and 5.00, not the earlier 5000 and 0.01.
    QObject::connect(&bonus, &BonusController::initializedChanged, [&] {
        seen = concat(bonus.bonusAvailable(), " ", bonus.countdownValue(), " ", bonus.bonusAmount());
    });
    bonus.initCountdown(90'000, AmountVO(500));
    EXPECT_EQ(seen, "false 90000 5.00");
}

TEST_F(BonusControllerTest, BecomesAvailableOnTheLastStepAndStaysSo)
{
    bind();
    // The countdown moves in steps of one second. After two steps 500 ms remain, less than a full
    // step, and the bonus is already available.
    bonus.initCountdown(2500, AmountVO(500));
    clock.advance(1s);
    EXPECT_FALSE(bonus.bonusAvailable());
    clock.advance(1s);
    EXPECT_TRUE(bonus.bonusAvailable());

    QObject::connect(&bonus, &BonusController::bonusAvailableChanged, [] { ADD_FAILURE() << "withdrawn"; });
    bonus.setScreenVisible(false);
    bonus.setScreenVisible(true);
    clock.advance(5s);
}

TEST_F(BonusControllerTest, StandsStillWhileItsScreenIsHiddenAndCatchesUpAsItShows)
{
    bind();
    bonus.initCountdown(60'000, AmountVO(500));
    bonus.setScreenVisible(false);
    clock.advance(20s);
    EXPECT_EQ(bonus.countdownValue(), 60'000);
    bonus.setScreenVisible(true);
    EXPECT_EQ(bonus.countdownValue(), 40'000);

    // 40 seconds were left and 50 pass unseen, so the bonus is available as soon as the screen
    // shows again.
    bonus.setScreenVisible(false);
    clock.advance(50s);
    bonus.setScreenVisible(true);
    EXPECT_TRUE(bonus.bonusAvailable());
}

TEST_F(BonusControllerTest, CreditsOnlyAReplyWithATimeAnAmountAndAnAccount)
{
    // A time of zero or NaN leaves the bonus available and unpaid. With a valid time the countdown
    // restarts even if nothing can be credited: for a zero amount, no currency, or CASH, for which
    // the fixture opens no account.
    const struct {
        GetIntervalBonusResponseVO reply;
        double credited;
        bool available;
    } cases[] = {
        {{Currency::GOLD, AmountVO(500), 60'000}, 500, false},
        {{Currency::GOLD, AmountVO(500), 0}, 0, true},
        {{Currency::GOLD, AmountVO(500), NOT_A_NUMBER}, 0, true},
        {{Currency::GOLD, AmountVO(0), 60'000}, 0, false},
        {{std::nullopt, AmountVO(500), 60'000}, 0, false},
        {{Currency::CASH, AmountVO(500), 60'000}, 0, false},
    };
    bind();
    for (const auto& [reply, credited, available] : cases) {
        SCOPED_TRACE(reply.toString().toStdString());
        bonus.initCountdown(0, AmountVO(500));
        const AmountVO before = gold->balance();
        bonus.bonusResponse(reply);
        EXPECT_EQ((gold->balance() - before).cents, credited);
        EXPECT_EQ(bonus.bonusAvailable(), available);
    }
    // Of the six replies, the one that was credited asks for the sound.
    EXPECT_EQ(soundsAskedFor(), 1);
}

} // namespace
} // namespace spincup

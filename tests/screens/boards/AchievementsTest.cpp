/*
 * Drives the achievements screen against a server that the tests control, and checks the bonus
 * buttons, the trophy pictures and how often the record is asked for. The tests advance the time
 * themselves, so a request under way can be looked at before its answer comes.
 */
#include "BoardsTest.h"
#include "core/StaticUtils.h"
#include "platform/audio/Sound.h"

namespace spincup {
namespace {

constexpr auto ACHIEVEMENTS = SpincupModel::SPINCUP_ACHIEVEMENTS_SCREEN;
constexpr auto GET_ACHIEVEMENTS = "tourneyGetAchievements";

class AchievementsTest : public BoardsTest {
protected:
    using BoardsTest::BoardsTest;

    static AmountVO balance(Currency currency)
    {
        return mainModel().accounts()->getAccount(currency)->balance();
    }

    /// The metals whose bonus can be collected.
    QStringList offers()
    {
        QStringList metals{"Gold", "Silver", "Bronze"};
        // Leaves the metals whose button is enabled, such as collectGoldBonusButton, in the fixed
        // order Gold, Silver, Bronze.
        metals.removeIf(
            [&](const QString& metal) { return !isEnabled(concat("collect", metal, "BonusButton")); });
        return metals;
    }
};

TEST_F(AchievementsTest, ABonusIsCollectedAfterTenTrophies)
{
    grantTrophies(app, TrophyType::GOLD, 9);
    grantTrophies(app, TrophyType::SILVER, 10);
    grantTrophies(app, TrophyType::BRONZE, 10);
    app.click("achievementsButton");
    EXPECT_EQ(offers(), QStringList({"Silver", "Bronze"}));
    const AmountVO before = balance(Currency::CASH);

    app.server.setLatency(1s);
    app.click("collectSilverBonusButton");
    // While the request is on its way no bonus can be collected, not even the bronze one that is
    // also due.
    EXPECT_EQ(offers(), QStringList());
    app.advance(1s);
    EXPECT_EQ(SoundChannel::playing().size(), 1);
    EXPECT_EQ(offers(), QStringList("Bronze"));
    app.advance(1s);
    EXPECT_EQ(balance(Currency::CASH), before + AmountVO(300'000));
}

TEST_F(AchievementsTest, AfterAFailedCollectionTheNextRecordOffersTheBonusAgain)
{
    grantTrophies(app, TrophyType::GOLD, 10);
    visit(ACHIEVEMENTS);
    app.server.failNext("tourneyGetAchievementBonus");
    app.click("collectGoldBonusButton");
    app.closePopups();
    // The failure does not bring the button back; that takes the next record, which comes with the
    // regular update.
    EXPECT_EQ(offers(), QStringList());

    app.advance(SpincupMainPM::DEFAULT_STATS_UPDATE_INTERVAL_SECS);
    app.closePopups();
    EXPECT_EQ(offers(), QStringList("Gold"));
}

TEST_F(AchievementsTest, ACountIsShownAsAStripAndABar)
{
    struct Case {
        int count;
        const char* text;
        double cups;
        double bar;
    };
    visit(ACHIEVEMENTS);
    // A cup is 50 wide. Here 7 and 10 trophies show a cup each, while 2514 shows 2.514, one for
    // each thousand. The bar gains 24.6 for each trophy beyond a full ten: 7 give 172.2, 2514
    // leaves 4 and gives 98.4, and 10 leaves none.
    for (const Case& each :
         {Case{7, "7", 7, 172.2}, {10, "10", 10, 0}, {2514, "2514", 2.514, 98.4}, {-3, "0", 0, 0}}) {
        tourneyModel().setPlayerAchievements(
            std::make_shared<SpincupAchievementsV21VO>(SpincupAchievementsV21VO{.silver = each.count}));
        const auto width = [&](const char* name) {
            return app.screen(ACHIEVEMENTS).findChild<QQuickItem*>(name)->width();
        };
        EXPECT_EQ(app.stage.text("silverTrophyCount"), each.text);
        EXPECT_NEAR(width("silverBgMask"), 50 * each.cups, 1e-6);
        EXPECT_NEAR(width("silverBonusBarMask"), each.bar, 1e-6);
    }
}

/// With an interval that is of no use, and with no requests but those of the screen.
class AchievementSlotsTest : public AchievementsTest, public testing::WithParamInterface<const char*> {
protected:
    AchievementSlotsTest()
        : AchievementsTest({.settings = {{"UPDATE_TIMER_INTERVAL_ACHIEVEMENTS", GetParam()},
                                         {"UPDATE_TIMER_INTERVAL_GLOBAL_STATS", "99999999"}}})
    {}

    qsizetype requestsOfVisitAfter(Milliseconds pause)
    {
        app.advance(pause);
        app.closePopups();
        return visit(ACHIEVEMENTS, GET_ACHIEVEMENTS);
    }
};

TEST_P(AchievementSlotsTest, AVisitAsksOnceInEachDefaultSlotAndAgainIfNoAnswerCame)
{
    // Slots of five minutes begin four minutes after each multiple of five. At 12:06 this gives 2
    // minutes, so the first visit waits 3 and falls on 12:09, the start of a slot.
    const Milliseconds intoSlot = (Milliseconds(StaticUtils::serverTime().toMSecsSinceEpoch()) - 4min) % 5min;
    EXPECT_EQ(requestsOfVisitAfter(5min - intoSlot), 1);
    EXPECT_EQ(requestsOfVisitAfter(5min - 1ms), 0);
    // The failed request does not use up the slot, but another is sent only when more than 60
    // seconds have passed.
    app.server.failNext(GET_ACHIEVEMENTS);
    EXPECT_EQ(requestsOfVisitAfter(1ms), 1);
    EXPECT_EQ(requestsOfVisitAfter(60s), 0);
    EXPECT_EQ(requestsOfVisitAfter(1ms), 1);
}

INSTANTIATE_TEST_SUITE_P(BadIntervals, AchievementSlotsTest, testing::Values("0", "often"));

} // namespace
} // namespace spincup

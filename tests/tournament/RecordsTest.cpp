/*
 * Checks tournament value types and static helpers by feeding them small literal inputs and
 * comparing exact results. Many cases sit on a boundary: overlapping tiers, a tournament just past
 * its end, a time range across midnight, a trophy count one above a step. Only the id test moves
 * the fixture's clock; the others work from fixed values.
 */
#include "tournament/TournamentTest.h"
#include "tournament/lobby/SpincupStaticUtils.h"
#include "tournament/records/SpincupTrophiesUtil.h"

namespace spincup {
namespace {

using RecordsTest = ScopedTest;

TEST_F(RecordsTest, TheFirstTierThatCoversARegistrationPricesIt)
{
    // The ranges include both ends and overlap at 3 and 4, so list order decides: registration 4
    // costs 10, not 20.
    const SpincupDefinition definition{.playon = {{.start = 0, .end = 4, .cost = AmountVO(10)},
                                                  {.start = 3, .end = 6, .cost = AmountVO(20)}}};
    EXPECT_EQ(definition.getPlayonCost(4), AmountVO(10));
    EXPECT_EQ(definition.getPlayonCost(5), AmountVO(20));
    EXPECT_FALSE(definition.getPlayon(7));
    // Registration 0 matches nothing although the first tier starts at 0; registration 1 has a
    // tier but no cost.
    EXPECT_FALSE(definition.getPlayon(0));
    EXPECT_TRUE(definition.getPlayon(1));
    EXPECT_FALSE(definition.getPlayonCost(1));
    EXPECT_EQ(definition.getNumberOfPlayons(), 5);
    EXPECT_EQ(SpincupDefinition().getNumberOfPlayons(), 0);
}

TEST_F(RecordsTest, APrizeIsLookedUpByItsCurrency)
{
    const auto prizes = SpincupPrizeLimitVO::generateDummyData();
    EXPECT_EQ(prizes.getSecondPrizeAmount(Currency::GOLD), AmountVO(5'000));
    // A currency without a prize yields a default amount rather than an error.
    EXPECT_EQ(prizes.getFirstPrizeAmount(Currency::POINTS), AmountVO());
}

TEST_F(RecordsTest, OlderFormsArriveAsCurrentOnes)
{
    // This id exceeds 32 bits, so it must survive conversion without truncation or exponent
    // notation.
    const std::vector ranks{SpincupRankVO{.id = 200'000'000'000'107, .name = "Ann", .bronze = 3}};
    const auto rank = amf::fromValue<RankList>(amf::toValue(ranks)).value().at(0);
    EXPECT_EQ(concat(rank->id, " ", rank->name, " ", rank->bronze), "200000000000107 Ann 3");

    const SpincupLeaderboardRpcEntryVO row{.playerID = 12'345, .rank = 4};
    EXPECT_EQ(amf::fromValue<SpincupLeaderboardRpcEntryV21VO>(amf::toValue(row))->playerID, "12345");

    const SpincupGetAchievementsResponseVO reply{{{.bronze = 2, .silverBonus = true, .wonBronzeLB = true}}};
    const auto won = amf::fromValue<SpincupGetAchievementsResponseV21VO>(amf::toValue(reply))->achievements;
    EXPECT_TRUE(won->bronze == 2 && won->silverBonus && won->wonBronzeLB);
    EXPECT_FALSE(won->bronzeBonus || won->wonSilverLB);
}

TEST_F(RecordsTest, AnIdTellsItsDefinitionAndHowLongIsLeft)
{
    // Start time and definition id share one number. The remaining time is 120,000 and not
    // 120,123, so the 123 is stripped before the end is computed.
    const double id = clock.nowMsecs() + 123;
    const auto remaining = [id] {
        return SpincupStaticUtils::getRemainingTimeFromTourneyId(id, SpincupScheduleType::MIN2);
    };
    EXPECT_EQ(SpincupStaticUtils::getDefinitionIdFromTourneyId(id), 123);
    EXPECT_EQ(remaining(), 120'000);
    // One millisecond past the end would give -1; the result stops at 0.
    clock.advance(2min + 1ms);
    EXPECT_EQ(remaining(), 0);
    // Negative, oversized and NaN ids fall back to the current time as end time.
    for (const double unusable : {-1.0, 1e300, NOT_A_NUMBER})
        EXPECT_EQ(SpincupStaticUtils::getEndtimeFromTourneyId(unusable, SpincupScheduleType::MIN2),
                  clock.now());
}

TEST_F(RecordsTest, TheScheduleTextGivesHoursOrDays)
{
    const QDateTime friday(QDate(2026, 1, 9), QTime(23, 50));
    // 23:50 plus 20 minutes crosses midnight, yet only the starting day is named and the hour has
    // no leading zero.
    EXPECT_EQ(SpincupStaticUtils::getTourneyStartEnd(friday, SpincupScheduleType::MIN20), "Fri 23:50 - 0:10");
    EXPECT_EQ(SpincupStaticUtils::getTourneyStartEnd(friday, SpincupScheduleType::DAILY), "Fri - Sat");
    EXPECT_FALSE(SpincupStaticUtils::getTourneyStartEnd(friday, SpincupScheduleType::MONTHLY));
}

TEST_F(RecordsTest, TrophiesArePicturedInStepsOfTen)
{
    // A step holds up to ten cups: 10 still uses value 1, while 11 moves to value 10 and fills 11
    // / 10 = 1.1. Past the last step the strip is capped, so 20,000 / 1000 gives 10, not 20.
    const std::tuple<int, int, double> cases[] = {{0, 1, 0},        {10, 1, 10},          {11, 10, 1.1},
                                                  {1'000, 100, 10}, {1'001, 1000, 1.001}, {20'000, 1000, 10}};
    for (const auto& [count, value, cups] : cases) {
        EXPECT_EQ(SpincupTrophiesUtil::getGoldTrophyClass(count), concat("ui/trophies/gold-", value, ".png"));
        EXPECT_DOUBLE_EQ(SpincupTrophiesUtil::getTrophiesInStrip(count), cups);
    }
}

} // namespace
} // namespace spincup

/*
 * Checks how a tournament or a leaderboard that has ended is settled: who gets which prize, that
 * it is paid once, and how the rivals score. A test joins through the player, sets a score or
 * trophies straight in the backend's world by transact, moves the shared clock past the end, and
 * then asks as a client would. The tests never ask for a settlement by name; it comes with the
 * next request after the end. Scores must therefore be set before the clock moves.
 */
#include "PracticeTest.h"
#include "practice/contest/Entries.h"
#include "practice/contest/Leaderboards.h"
#include "tournament/records/Achievements.h"
#include "tournament/records/Leaderboards.h"

namespace spincup {
namespace {

using namespace practice;
using namespace testing;

using Board = SpincupGetLeaderboardRequest;

class SettlementTest : public PracticeTest {
protected:
    /// As at a login, so that the messages of a settlement come by a poll.
    SettlementTest() { player.ask(GetMessagesRequest{.clientVersion = 2}); }

    void setWinnings(AmountVO winnings) { setWinnings(player, winnings); }
    void setWinnings(const TaskCaller& of, AmountVO winnings)
    {
        // Rewrites the stored entry of the caller's own registration, so a score can be set
        // without spinning. The caller must have registered before: value() throws if there is no
        // entry.
        backend.transact([&](World& world) {
            Entry entry = Entry::find(world, of.entry.tourneyPlayerID).value();
            entry.seat.winnings = winnings;
            entry.save(world);
        });
    }

    /// What the rival in that place will have won at the end.
    AmountVO finalScoreAt(int place)
    {
        AmountVO score;
        backend.transact([&](World& world) {
            // Ranks the rivals alone, at the instance's last moment; the player is not among them.
            // It can be asked at the start because the standings are computed for whatever time is
            // passed in.
            const Instance instance = instanceOf(world, player.entry.tourneyID);
            score = Ranking(world.rivals.standings(instance, instance.end())).scoreAt(place);
        });
        return score;
    }

    /// The rank that a score will have at the end, among all who are in the instance then.
    int finalRankOf(AmountVO score)
    {
        int rank = 0;
        backend.transact([&](World& world) {
            const Instance instance = instanceOf(world, player.entry.tourneyID);
            // Moves the time of this transaction's world to the end, so that rivals who join later
            // are counted too. Unlike in finalScoreAt, the ranking includes the players.
            world.now = instance.end();
            rank = rankingOf(world, instance).rankOf(score);
        });
        return rank;
    }

    void award(TrophyType type, int count)
    {
        backend.transact([&](World& world) {
            for (int trophy = 0; trophy < count; ++trophy)
                awardTrophy(world, player.login.playerID.toLongLong(), Metal::of(type), world.now);
        });
    }

    SpincupStatusDetailsVO details()
    {
        return player.ask(SpincupStatusDetailsRequest{.noOfRanks = 100, .tourneyID = player.entry.tourneyID})
            .details;
    }

    SpincupLeaderboardRpcVO board(TrophyType metal, Board::Type period)
    {
        return player.ask(Board{.type = period, .scheduleID = metal.data(), .rows = 100}).leaderboard;
    }

    auto messages(double offerId = -1)
    {
        // Asking with -1 fetches what has not been delivered yet: a second call straight after the
        // first gives nothing, as the tests rely on.
        return player.ask(GetMessagesRequest{.offerId = offerId, .clientVersion = 2}).msgList->array;
    }

    SpincupAchievementsV21VO achievements()
    {
        return *player.ask(SpincupGetAchievementsRequest{}).achievements;
    }
    SpincupResultRpcVO latestResult(TaskCaller& of)
    {
        return *of.ask(SpincupGetPlayerResultsRequest{}).results.at(0);
    }
    SpincupResultRpcVO latestResult() { return latestResult(player); }
};

TEST_F(SettlementTest, EachPrizeGroupIsPaidOnceWithOneTrophyARowAndAMessage)
{
    struct Case {
        std::function<AmountVO()> winnings;
        TrophyType trophy;
        int cash;
        int gold;
    };
    // Matching the rival in fifth place still wins gold, and one unit less falls to silver. At the
    // cut-off exactly it is bronze, one unit below it nothing.
    const Case cases[] = {
        {[&] { return finalScoreAt(5); }, TrophyType::GOLD, 2500, 10},
        {[&] { return finalScoreAt(5) - units(1); }, TrophyType::SILVER, 750, 2},
        {[&] { return player.definition->prizeLimit.cutOff; }, TrophyType::BRONZE, 500, 0},
        {[&] { return player.definition->prizeLimit.cutOff - units(1); }, TrophyType::UNDEFINED, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(qPrintable(each.trophy.label()));
        join(TIGER_TRAIL);
        setWinnings(each.winnings());
        const AmountVO cashBefore = player.balance();
        const AmountVO goldBefore = player.balance(Currency::GOLD);
        // An instance lasts one hour. The two steps stop a millisecond before its end and then
        // exactly on it, so the next round begins at the start of a new instance.
        clock.advance(1h - 1ms);
        EXPECT_EQ(latestResult().status, SpincupStatus::PLAYING);
        clock.advance(1ms);
        // A refusal undoes the settlement that came with it, which must not be lost by that.
        EXPECT_EQ(player.attempt(player.openingSpin()), TaskResult::TOURNEY_CLOSED);

        const auto delivered = messages();
        ASSERT_THAT(delivered, SizeIs(each.cash > 0 ? 1 : 0));
        for (const auto& message : delivered) {
            const auto& rank = dynamic_cast<const TourneyRankMessageVO&>(*message);
            EXPECT_EQ(rank.trophy, each.trophy);
            EXPECT_EQ(rank.tourneyID, player.entry.tourneyID);
            EXPECT_THAT(details().topRanks,
                        Contains(Pointee(AllOf(Field(&SpincupRankV21VO::id, player.login.playerID),
                                               Field(&SpincupRankV21VO::rank, rank.rank)))));
        }
        EXPECT_THAT(messages(), IsEmpty());
        EXPECT_EQ(player.balance(), cashBefore + units(each.cash));
        EXPECT_EQ(player.balance(Currency::GOLD), goldBefore + units(each.gold));
        const SpincupResultRpcVO result = latestResult();
        EXPECT_EQ(result.status, SpincupStatus::FINISHED);
        EXPECT_EQ(result.prizeType, each.trophy);
        EXPECT_EQ(result.cash, units(each.cash));
        EXPECT_FALSE(player.status());
    }
    const SpincupAchievementsV21VO won = achievements();
    EXPECT_THAT((std::array{won.gold, won.silver, won.bronze}), Each(1));
    EXPECT_THAT(messages(0), Contains(Pointee(Field(&PlayerMessageVO::type, PlayerMessageVO::INFO_MSG))));
}

/// Players who fill a two-minute instance at its start keep away the rivals who would join later, so that
/// scores about the cut-off rank within the second cut.
TEST_F(SettlementTest, ARankWithinTheCutsWinsItsPrizeOnlyAtOrAboveTheCutOff)
{
    join(FRUIT_FLASH);
    TaskCaller atCutOff = player;
    atCutOff.logIn("at the cut-off");
    atCutOff.ask(GetMessagesRequest{.clientVersion = 2});
    // The copy brought the player's entry along, with its count of registrations; another player
    // begins at zero.
    atCutOff.entry.registerCount = 0;
    atCutOff.registerNext();
    TaskCaller other = player;
    // As many others try as the instance has places, though two are taken already, so that it
    // fills up. The last ones may be refused, hence attempt, whose result is ignored.
    for (int device = 0; device < player.definition->maxEntries; ++device) {
        other.logIn(concat("other-", device));
        other.entry.registerCount = 0;
        other.attempt(other.nextRegistration());
    }
    const SpincupPrizeLimitVO& limit = player.definition->prizeLimit;
    setWinnings(limit.cutOff - AmountVO(1));
    setWinnings(atCutOff, limit.cutOff);
    // Makes sure that the rank alone would win a prize, so that missing it can only be due to the
    // one cent below the cut-off.
    ASSERT_LE(finalRankOf(limit.cutOff - AmountVO(1)), limit.secondCut);
    const bool isFirst = finalRankOf(limit.cutOff) <= limit.firstCut;
    const AmountVO cashBefore = player.balance();

    clock.advance(2min);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(latestResult().prizeType, TrophyType::UNDEFINED);
    EXPECT_EQ(player.balance(), cashBefore);
    const SpincupResultRpcVO won = latestResult(atCutOff);
    EXPECT_EQ(won.prizeType, isFirst ? TrophyType::GOLD : TrophyType::SILVER);
    EXPECT_EQ(won.cash, isFirst ? limit.getFirstPrizeAmount(Currency::CASH)
                                : limit.getSecondPrizeAmount(Currency::CASH));
}

TEST_F(SettlementTest, RivalsOnlyRiseAndTheWinboxShowsTheCuts)
{
    join(TIGER_TRAIL);
    std::map<QString, AmountVO> scores;
    for (int minutes = 0; minutes < 60; minutes += 10) {
        clock.advance(10min);
        const RankList ranks = details().topRanks;
        for (const auto& line : ranks) {
            EXPECT_THAT(line->id.toStdString(), MatchesRegex("2[0-9]{12}(0[1-9]|1[0-9]|20)"));
            // exchange stores the new score and gives the one before, so a single line both
            // compares and remembers. A rival seen for the first time is compared with a default
            // amount.
            EXPECT_GE(line->winnings, std::exchange(scores[line->id], line->winnings));
        }
        // The map holds everyone seen so far, so equal sizes mean that no rival has left the list.
        EXPECT_EQ(ranks.size(), scores.size());
        const auto winbox = player.ask(SpincupGetWinboxDataRequest{player.entry.tourneyID}).limit;
        // The three cuts lie at places 1, 5 and 20; at(19) throws if fewer than 20 are listed,
        // even at the first look.
        EXPECT_EQ(winbox.amountRankFirst, ranks.at(0)->winnings);
        EXPECT_EQ(winbox.amountRankSecond, ranks.at(4)->winnings);
        EXPECT_EQ(winbox.amountRankThird, ranks.at(19)->winnings);
    }
    const RankList final = details().topRanks;
    const AmountVO cutOff = player.definition->prizeLimit.cutOff;
    EXPECT_NEAR(final[final.size() / 2]->winnings.cents, cutOff.cents, cutOff.cents / 3);

    // A backend that shares no state with the first must give the same bytes for an instance it
    // never saw, here the one an hour (3,600,000 milliseconds) earlier. So past scores have to
    // follow from the options and the instance, not from what a server remembers.
    Backend twin(PracticeStandIn::defaultOptions());
    const SpincupGetWinboxDataRequest past{player.entry.tourneyID - 3'600'000};
    clock.advance(30 * 24h);
    EXPECT_EQ(toBlob(TaskCaller(twin).ask(past)), toBlob(player.ask(past)));
    EXPECT_EQ(details().tourneyStatus, SpincupStatus::FINISHED);
}

TEST_F(SettlementTest, ALeaderboardIsPaidOnceHoweverLateThePlayerReturns)
{
    award(TrophyType::GOLD, 30);
    award(TrophyType::SILVER, 1);
    join(JUNGLE_CROWN);
    setWinnings(units(1'000'000));
    const SpincupLeaderboardRpcVO current = board(TrophyType::GOLD, Board::CURRENT_LEADERBOARD);
    EXPECT_EQ(current.myAmount, AmountVO(3000));
    EXPECT_EQ(current.myRank, 1);
    EXPECT_FALSE(achievements().wonGoldLB);

    // The tournament ends with the period, and still counts towards it.
    clock.advance(10 * 24h);
    const auto delivered = messages();
    ASSERT_THAT(delivered, SizeIs(2));
    const auto& win = dynamic_cast<const SpincupLBWinMessageVO&>(*delivered.front());
    EXPECT_EQ(win.final_rank, 1);
    EXPECT_EQ(delivered.back()->type, PlayerMessageVO::TOURNEY_RANK_MSG);
    // The 30 trophies awarded directly and the one won by the tournament make 31; before the end
    // the board showed 30, as AmountVO(3000).
    EXPECT_EQ(board(TrophyType::GOLD, Board::PREVIOUS_LEADERBOARD).myAmount, units(31));
    EXPECT_FALSE(board(TrophyType::GOLD, Board::CURRENT_LEADERBOARD).myAmount);
    EXPECT_TRUE(achievements().wonGoldLB);
    EXPECT_FALSE(achievements().wonSilverLB);
    EXPECT_EQ(player.balance(Currency::GOLD), units(50) + latestResult().gold + current.prizeAmount);
}

TEST_F(SettlementTest, EveryBoardIsPopulatedFromTheFirstMomentOfItsPeriod)
{
    // Brings the clock to a moment at which the three periods begin together: the time left equals
    // the full duration of each.
    clock.advance(6 * 24h + 12h);
    std::set<int> schedules;
    for (const auto& offered : player.ask(SpincupGetAvailableLeaderboardsRequest{}).leaderboardList) {
        schedules.insert(offered.scheduleID);
        EXPECT_EQ(clock.now().secsTo(offered.end), offered.scheduleType.getDuration());
        EXPECT_THAT(board(*offered.baseType, Board::CURRENT_LEADERBOARD).entries, SizeIs(Ge(25)));
        EXPECT_THAT(board(*offered.baseType, Board::PREVIOUS_LEADERBOARD).entries, SizeIs(100));
    }
    EXPECT_THAT(schedules, SizeIs(3));
    EXPECT_THAT(player.ask(Board{Board::CURRENT_LEADERBOARD, 1, 9999, -5}).leaderboard.entries, IsEmpty());
    EXPECT_EQ(player.attempt(Board{Board::CURRENT_LEADERBOARD, 4}), TaskResult::PARAMETERS_MISSING);
}

TEST_F(SettlementTest, EveryTenTrophiesBringOneBonus)
{
    const SpincupGetAchievementBonusRequest collect{.bonusType = TrophyType::BRONZE};
    award(TrophyType::BRONZE, 9);
    EXPECT_EQ(player.attempt(collect), TaskResult::TASK_FAILED);
    // 9 and 11 make 20 trophies, so two bonuses are due: both can be collected, a third is
    // refused.
    award(TrophyType::BRONZE, 11);
    AmountVO cashNow = player.balance();
    for (int bonus = 0; bonus < 2; ++bonus) {
        EXPECT_TRUE(achievements().bronzeBonus);
        // Adds up the amounts as answered, so the last check shows that each was paid once and
        // that the refusal changed nothing.
        cashNow.add(player.ask(collect).bonus.amount);
    }
    EXPECT_FALSE(achievements().bronzeBonus);
    EXPECT_EQ(player.attempt(collect), TaskResult::TASK_FAILED);
    EXPECT_EQ(player.balance(), cashNow);
}

} // namespace
} // namespace spincup

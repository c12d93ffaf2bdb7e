/*
 * Checks the trophy leaderboards, and the collecting of an achievement bonus, against a scripted
 * server. Tests select a board, answer the request that this causes, if any, and compare rows and
 * texts. Moving the clock decides whether a board is still fresh, and an answer fails where no
 * request is waiting, so each one also proves that the client asked.
 */
#include "tournament/TournamentTest.h"
#include "tournament/model/BoardEvents.h"

namespace spincup {
namespace {

using testing::IsEmpty;

/// Every row holds 12.50 trophies.
SpincupLeaderboardRpcVO board(TrophyType metal, int rows = 0, std::optional<AmountVO> mine = {})
{
    // Amounts are in hundredths, so 1'250 is 12.50. The rank is 42 in every board, with or without
    // an amount.
    SpincupLeaderboardRpcVO made{
        .scheduleID = metal.data(), .baseType = metal, .myRank = 42, .myAmount = mine};
    for (int row = 0; row < rows; ++row)
        made.entries.push_back(
            std::make_shared<SpincupLeaderboardRpcEntryV21VO>(toText(row), AmountVO(1'250)));
    return made;
}

class BoardsTest : public TournamentTest {
protected:
    // The list of boards is fetched here, so tests start with empty gold and bronze boards and no
    // request of their own.
    BoardsTest()
    {
        SpincupGetAvailableLeaderboardsEvent().dispatch();
        wire.take<SpincupGetAvailableLeaderboardsRequest>().succeed(
            {{board(TrophyType::GOLD), board(TrophyType::BRONZE)}});
    }

    void answerWith(const SpincupLeaderboardRpcVO& answer)
    {
        wire.take<SpincupGetLeaderboardRequest>().succeed({answer});
    }
    int rowsShown() const { return boards.leaderboardDisplayData().size(); }

    SpincupLeaderboardData& boards = model.leaderboardData();
    SpincupLeaderboardData& strip = model.mainLobbyLeaderboardData();
};

TEST_F(BoardsTest, ThePlayersStandingIsToldAgainstTheLastListedRow)
{
    // The texts drop the fraction: 12.50 reads as 12, and 1.00 takes the singular. At 99 rows the
    // board has room, so any trophies will do; at 100 the last row's 12.50 is the mark, and a
    // player with 7 is told of another 5.
    const std::tuple<int, std::optional<AmountVO>, QString> cases[] = {
        {99, {}, "You must win some Bronze trophies to get listed on this Leaderboard"},
        {100, {}, "You need to win 12 Bronze trophies to get listed on this Leaderboard "},
        {99, AmountVO(100), "You currently have 1 Bronze trophy – and your rank is 42"},
        {100, AmountVO(1'250), "You currently have 12 Bronze trophies – and your rank is 42"},
        {100, AmountVO(700), "You currently have 7 Bronze trophies – you need another 5 to get listed"}};
    for (const auto& [rows, mine, text] : cases) {
        boards.selectLeaderboard(TrophyType::BRONZE);
        answerWith(board(TrophyType::BRONZE, rows, mine));
        EXPECT_EQ(boards.myStatusText(), text);
        // Lets the board go stale, or the next round would cause no request to answer.
        clock.advance(6min);
    }
}

TEST_F(BoardsTest, OnlyTheSelectedTypeAndPeriodAreShownAndAnEmptyBoardShowsNoRows)
{
    boards.selectLeaderboard(TrophyType::GOLD);
    answerWith(board(TrophyType::GOLD, 3));
    boards.selectLeaderboard(TrophyType::GOLD, true);
    EXPECT_EQ(rowsShown(), 0);
    boards.selectLeaderboard(TrophyType::GOLD);
    // The gold board selected again is still fresh and asks for nothing, so this answers the
    // request for the other period. The three rows therefore stay, and the eight show once that
    // period is selected.
    answerWith(board(TrophyType::GOLD, 8));
    EXPECT_EQ(rowsShown(), 3);
    boards.selectLeaderboard(TrophyType::GOLD, true);
    EXPECT_EQ(rowsShown(), 8);
    EXPECT_EQ(boards.myStatusText(), "");

    clock.advance(6min);
    boards.selectLeaderboard(TrophyType::GOLD);
    answerWith(board(TrophyType::GOLD));
    // An empty answer replaces the old rows and does not leave them standing.
    EXPECT_EQ(rowsShown(), 0);
    EXPECT_THAT(boards.getLeaderboard(TrophyType::GOLD)->entries, IsEmpty());
}

TEST_F(BoardsTest, ABoardIsAskedForWhenStaleAndTheStripsOnlyOncePerVisit)
{
    boards.selectLeaderboard(TrophyType::GOLD);
    answerWith(board(TrophyType::GOLD, 3));
    // At exactly five minutes the board still counts as fresh. A millisecond later it is stale,
    // but the strip does not ask before its updates are enabled and shows the three rows already
    // held.
    clock.advance(5min);
    boards.selectLeaderboard(TrophyType::GOLD);
    clock.advance(1ms);
    strip.selectLeaderboard(TrophyType::GOLD);
    EXPECT_THAT(wire.waiting(), IsEmpty());
    EXPECT_EQ(strip.leaderboardDisplayData().size(), 3);

    strip.enableAutoUpdate();
    strip.selectLeaderboard(TrophyType::GOLD);
    answerWith(board(TrophyType::GOLD, 25));
    EXPECT_EQ(rowsShown(), 3) << "the strip's answer is too short for the full board";
    boards.selectLeaderboard(TrophyType::GOLD);
    // The strip's 25 rows do not count as a refresh of the full board, so selecting it asks for
    // 100.
    EXPECT_EQ(wire.take<SpincupGetLeaderboardRequest>().request.rows, 100);
}

TEST_F(BoardsTest, ACollectedBonusIsThereWhenItsRequestIsSeenToEnd)
{
    SpincupGetAchievementsEvent().dispatch();
    wire.take<SpincupGetAchievementsRequest>().succeed({std::make_shared<SpincupAchievementsV21VO>(
        SpincupAchievementsV21VO{.goldBonus = true, .silverBonus = true})});
    SpincupGetAchievementBonusEvent(TrophyType::SILVER).dispatch();
    // Connected after the dispatch, so that the handler meets the end of the request and not its
    // start. It runs inside succeed below and reads the bonus at once, which must be in the model
    // by then.
    QObject::connect(&model, &SpincupModel::achievementBonusRequestedChanged, [&] {
        model.playerAchievements()->resetBonus(model.playerAchievementBonus().value().bonusType);
    });

    const auto call = wire.take<SpincupGetAchievementBonusRequest>();
    call.succeed({{Currency::CASH, AmountVO(900), call.request.bonusType}});
    // Only the bonus type named in the answer is reset, so gold stays available.
    EXPECT_TRUE(model.playerAchievements()->goldBonus);
    EXPECT_FALSE(model.playerAchievements()->silverBonus);
}

} // namespace
} // namespace spincup

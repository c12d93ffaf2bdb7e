/*
 * Drives the results, top 100 and leaderboard pages through the running application and checks
 * what their rows show. Rank lists come either straight from the tourney model or through the
 * practice server, whose latency and failures a test sets before the click that asks for data.
 * Rows and arrows are read back from the stage, so an expected page is a short string such as
 * "<8-14>". Late answers show up after the test has advanced the application's time past the
 * latency.
 */
#include "BoardsTest.h"
#include "practice/players/SocialNetwork.h"
#include "screens/boards/leaderboards/SpincupLeaderboardLobbyScreen.h"

namespace spincup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto RESULTS = SpincupModel::SPINCUP_RESULTS_SCREEN;
constexpr auto TOP_100 = SpincupModel::SPINCUP_RESULTS_TOP100_SCREEN;
constexpr auto GET_RESULTS = "tourneyGetPlayerResults";

constexpr int FRUIT_FLASH = 1;
constexpr int TIGER_TRAIL = 9;

class GridsTest : public BoardsTest {
protected:
    using BoardsTest::BoardsTest;

    /// Shows a top 100 of social players, whose ids are their ranks.
    void showRanks(int count)
    {
        // New record objects are made on each call, so a second list with equal values still
        // counts as other records and leads back to the first page.
        RankList ranks;
        for (int rank = 1; rank <= count; ++rank) {
            ranks.push_back(std::make_shared<SpincupRankV21VO>(
                SpincupRankV21VO{.id = toText(rank), .name = concat("Player ", rank), .rank = rank}));
        }
        tourneyModel().setCurrentTopRanks(ranks);
        app.navigateTo(TOP_100);
    }

    /// Such as "<8-14>": the ranks on the page, between the arrows that are enabled.
    QString page()
    {
        // With no rows, value(0) and value(-1) both give an empty string instead of failing, so an
        // empty list reads as "-".
        const QStringList ranks = column("rank");
        return concat(isEnabled("buttonLeft") ? "<" : "", ranks.value(0), "-", ranks.value(ranks.size() - 1),
                      isEnabled("buttonRight") ? ">" : "");
    }

    /// Every name on this page and on those after it, once.
    QStringList pageThroughNames()
    {
        QStringList names = column("rankText");
        // The limit of 100 turns ends the loop even if the right arrow stays enabled, so a paging
        // error shows up as a wrong list and not as a hang.
        for (int turns = 0; turns < 100 && isEnabled("buttonRight"); ++turns) {
            app.click("buttonRight");
            names += column("rankText");
        }
        // The last page overlaps the one before: 17 ranks come as 1-7, 8-14 and 11-17, so 11 to 14
        // are read twice. Two players of the same name would also merge into one here.
        names.removeDuplicates();
        return names;
    }

    // Takes the silver board's names in the model's own order. Duplicates stay in, so a comparison
    // with pageThroughNames() relies on distinct names.
    static QStringList namesOnBoard(bool previous)
    {
        QStringList names;
        for (const auto& entry :
             tourneyModel().leaderboardData().getLeaderboard(TrophyType::SILVER, previous)->entries)
            names.append(toText(entry->name));
        return names;
    }
};

TEST_F(GridsTest, PagesTurnWithinTheListAndTheLastOneOverlaps)
{
    showRanks(0);
    EXPECT_EQ(page(), "-");
    showRanks(7);
    EXPECT_EQ(page(), "1-7");

    // With seven rows, the third page would start at 15 and hold three ranks, so it moves up to
    // 11-17. One more click to the right changes nothing. Going left then gives 8-14 and not 4-10,
    // so the step back is not counted from the first rank shown.
    showRanks(17);
    EXPECT_EQ(page(), "1-7>");
    for (const auto& [button, expected] : {std::pair("buttonRight", "<8-14>"),
                                           {"buttonRight", "<11-17"},
                                           {"buttonRight", "<11-17"},
                                           {"buttonLeft", "<8-14>"}}) {
        app.click(button);
        EXPECT_EQ(page(), expected);
    }
}

TEST_F(GridsTest, OnlyOtherRecordsOrAnotherNumberOfRowsLeadBackToTheFirstPage)
{
    showRanks(30);
    app.click("buttonRight");
    visit(TOP_100);
    app.stage.resize({1600, 720});
    EXPECT_EQ(page(), "<8-14>");

    // Eight rows fit now, so the second page would begin at another rank; the grid starts over at
    // 1-8.
    app.stage.resize({1024, 800});
    EXPECT_EQ(page(), "1-8>");
    app.click("buttonRight");
    showRanks(30);
    EXPECT_EQ(page(), "1-8>");
}

TEST_F(GridsTest, AProfileThatArrivesAfterThePageHasTurnedIsNotShown)
{
    QString id;
    app.server.backend().transact([&](practice::World& world) {
        id = toText(profileOfToken(world, issueAccessToken(world, "another device")).value().id);
    });
    app.server.setLatency(1s);
    showRanks(14);
    RankList ranks = tourneyModel().currentTopRanks();
    // This record has an id and no name, so a name in its row can come only from the profile.
    ranks.front() = std::make_shared<SpincupRankV21VO>(SpincupRankV21VO{.id = id, .rank = 1});
    tourneyModel().setCurrentTopRanks(ranks);

    // The page turns before the latency of 1s is over. The first row belongs to rank 8 by the time
    // the profile of rank 1 arrives, and must keep "Player 8".
    app.click("buttonRight");
    app.advance(5s);
    EXPECT_EQ(column("rankText").first(), "Player 8");
    app.click("buttonLeft");
    EXPECT_NE(column("rankText").first(), "") << "the profile has arrived";
}

TEST_F(GridsTest, ARankShowsNoNameOrPictureUntilTheAnswersArriveAndItsOwnNameIfNoneCan)
{
    practice::SocialProfile profile;
    app.server.backend().transact([&](practice::World& world) {
        profile = profileOfToken(world, issueAccessToken(world, "another device")).value();
    });
    showRanks(7);
    app.server.setLatency(1s);
    RankList ranks = tourneyModel().currentTopRanks();
    // The record's name differs from the profile's, which lets the test tell them apart: the row
    // is blank while the answer is pending, then shows the profile's name.
    ranks.front() = std::make_shared<SpincupRankV21VO>(
        SpincupRankV21VO{.id = toText(profile.id), .name = "Record name", .rank = 1});
    tourneyModel().setCurrentTopRanks(ranks);

    const auto firstAvatar = [&] { return cells("resultList/playerAvatar").first()->property("source"); };
    EXPECT_EQ(column("rankText").first(), "");
    EXPECT_FALSE(firstAvatar().isValid());
    app.advance(5s);
    EXPECT_EQ(column("rankText").first(), profile.name);
    EXPECT_FALSE(firstAvatar().value<QImage>().isNull());
    EXPECT_EQ(column("rankText").at(1), "Player 2") << "a social player without a profile";
}

TEST_F(GridsTest, AFinishedTournamentAppearsUnderResultsWithItsTop100)
{
    enterTourney(app, FRUIT_FLASH, 1000);
    app.advance(121s);
    enterTourney(app, TIGER_TRAIL, 0);
    app.closePopups();

    app.click("resultsAndWinningsButton");
    EXPECT_THAT(column("tNameText"), ElementsAre("Tiger Trail", "Fruit Flash"));
    EXPECT_THAT(column("runningText"), ElementsAre("Running", ""));
    EXPECT_THAT(column("cashText"),
                ElementsAre(tourneyServer().resultList().at(1)->cash.toString(false, true)));
    EXPECT_THAT(column("goldText"), ElementsAre("10"));
    EXPECT_EQ(app.stage.property("trophy", "source"), "ui/icons/trophy-gold.png");

    clickDetails(1);
    EXPECT_EQ(app.page(), TOP_100);
    EXPECT_EQ(app.stage.text("heading"), "Fruit Flash – Top 100");
    EXPECT_EQ(column("rankText").first(), "Tester");
    EXPECT_EQ(column("score").first(), tourneyModel().currentTopRanks().front()->winnings.toString());
    EXPECT_THAT(pageThroughNames(), SizeIs(tourneyModel().currentTopRanks().size()));

    // Paging has ended on the last page, and returning to the same tournament must find that page
    // again.
    const QString lastPage = page();
    app.key(Qt::Key_Escape);
    clickDetails(1);
    EXPECT_EQ(page(), lastPage);

    app.key(Qt::Key_Escape);
    // The request for the other tournament fails, so the page opens without new data; rows kept
    // from Fruit Flash would be a ranking under the wrong tournament.
    app.server.failNext("tourneyGetDetails");
    clickDetails(0);
    app.closePopups();
    EXPECT_EQ(app.page(), TOP_100);
    EXPECT_THAT(column("rankText"), IsEmpty()) << "the other tournament's ranking does not stay up";
}

TEST_F(GridsTest, ALongTournamentNameIsCutAtTheColumnsEdge)
{
    const QString name = "The Grand Midnight Fruit Flash Marathon of the Week";
    // The visit comes first because it asks the server for results, and that answer could replace
    // a list set earlier.
    visit(RESULTS);
    tourneyServer().setPlayerTourneyResultList(
        {std::make_shared<SpincupResultRpcVO>(SpincupResultRpcVO{.name = name})});
    app.advance();

    const QQuickItem* cell = app.stage.find("tNameText");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->property("text"), name);
    EXPECT_FALSE(cell->property("truncated").toBool()) << "not shortened with an ellipsis";
    EXPECT_GT(cell->property("contentWidth").toDouble(), cell->width());
    EXPECT_TRUE(cell->clip());
}

struct IntervalCase {
    const char* setting;
    /// How long a request holds back the next one; none when every show asks.
    std::optional<Milliseconds> heldBack;
};

class ResultsIntervalTest : public GridsTest, public testing::WithParamInterface<IntervalCase> {
protected:
    ResultsIntervalTest() : GridsTest({.settings = {{"UPDATE_TIMER_INTERVAL_RESULTS", GetParam().setting}}})
    {}
};

TEST_P(ResultsIntervalTest, ResultsAndBalancesAreAskedForOnceInTheInterval)
{
    EXPECT_EQ(visit(RESULTS, GET_RESULTS), 1);
    // The time since the last request must exceed the interval: at exactly 2500ms nothing is
    // asked, and 1ms later it is. An interval of 0 still holds back a second visit at the same
    // instant, while -1 does not.
    if (const auto heldBack = GetParam().heldBack) {
        app.advance(*heldBack);
        EXPECT_EQ(visit(RESULTS, GET_RESULTS), 0);
        app.advance(1ms);
    }
    EXPECT_EQ(visit(RESULTS, "getAccount"), 2);
    EXPECT_EQ(app.server.requests().count(GET_RESULTS), 2);
}

// A setting that is empty or not a number falls back to 150s.
INSTANTIATE_TEST_SUITE_P(Settings, ResultsIntervalTest,
                         testing::Values(IntervalCase{"", 150s}, IntervalCase{"soon", 150s},
                                         IntervalCase{"2500.5", 2500ms}, IntervalCase{"0", 0ms},
                                         IntervalCase{"-1", std::nullopt}));

TEST_F(GridsTest, TheNextPlayerDoesNotSeeTheResultsOfTheLastOne)
{
    enterTourney(app, FRUIT_FLASH, 1);
    visit(RESULTS);
    ASSERT_THAT(column("tNameText"), SizeIs(1));

    app.navigateTo(SpincupModel::SPINCUP_LOGIN_SCREEN);
    app.click("fbLoginButton");
    ASSERT_TRUE(app.advanceUntil([] { return mainModel().isLoggedIn(); }));
    app.closePopups();
    EXPECT_EQ(visit(RESULTS, GET_RESULTS), 1);
    EXPECT_THAT(column("tNameText"), IsEmpty());
}

TEST_F(GridsTest, BothPeriodsOfALeaderboardPageThrough)
{
    grantTrophies(app, TrophyType::SILVER, 1000);
    app.click("leaderBoardButton");
    EXPECT_THAT(column("lbText"), ElementsAre("Gold", "Silver", "Bronze"));
    EXPECT_THAT(column("prizeAmountText"), ElementsAre("100", "5,000", "1,500"));

    clickDetails(1);
    EXPECT_EQ(app.stage.text("statusText"), "You currently have 1000 Silver trophies – and your rank is 1");
    EXPECT_EQ(column("score").first(), "1000");
    EXPECT_EQ(pageThroughNames(), namesOnBoard(false));
    EXPECT_TRUE(isEnabled("buttonLeft"));

    app.click("Previous");
    EXPECT_EQ(app.stage.text("statusText"), "");
    EXPECT_EQ(pageThroughNames(), namesOnBoard(true));
    EXPECT_TRUE(isEnabled("buttonLeft"));
    // Were both boards alike, the comparisons above could pass with the wrong period on show.
    EXPECT_NE(namesOnBoard(true), namesOnBoard(false));

    app.key(Qt::Key_Escape);
    clickDetails(1);
    EXPECT_EQ(app.stage.property("tn", "selectedIndex"), 0);
    EXPECT_EQ(column("rankText").first(), "Tester");

    app.key(Qt::Key_Escape);
    app.server.failNext("tourneyGetLeaderboard");
    clickDetails(2);
    app.closePopups();
    EXPECT_THAT(column("rankText"), IsEmpty()) << "the other board's ranking does not stay up";
    EXPECT_EQ(app.stage.text("statusText"), "");
}

TEST_F(GridsTest, ABoardChosenWhileAnotherIsPendingIsAskedForAfterIt)
{
    app.click("leaderBoardButton");
    app.server.setLatency(1s);
    const qsizetype before = app.server.requests().count("tourneyGetLeaderboard");
    clickDetails(1);
    app.click("Previous");
    // At most one request may have gone out so far: the choice of "Previous" waits for the pending
    // answer. The 5s below leave room for two answers of 1s, one after the other.
    EXPECT_LE(app.server.requests().count("tourneyGetLeaderboard"), before + 1);

    app.advance(5s);
    EXPECT_EQ(app.server.requests().count("tourneyGetLeaderboard"), before + 2);
    ASSERT_THAT(column("rankText"), SizeIs(7));
    EXPECT_EQ(column("rankText").first(), namesOnBoard(true).first());
}

TEST(LeaderboardRowTest, EachScheduleTellsItsEndInItsOwnFormAndInLocalTime)
{
    // Built from local time and converted to UTC, so the expected texts hold in whatever time zone
    // the test runs. July 5, 2026 is a Sunday.
    const QDateTime sunday = QDateTime({2026, 7, 5}, {9, 5}).toUTC();
    LeaderboardRow row;
    for (const auto& [schedule, text] : {std::pair(SpincupScheduleType::DAILY, "9:05"),
                                         {SpincupScheduleType::WEEKLY, "Sunday"},
                                         {SpincupScheduleType::MONTHLY, "July 5"},
                                         {SpincupScheduleType::HOURLY, ""}}) {
        row.setData({.scheduleType = schedule, .end = sunday});
        EXPECT_EQ(row.end(), text);
    }
}

} // namespace
} // namespace spincup

/*
 * Covers the main lobby: its buttons, the leaderboard strip that rotates by itself, the header's
 * countdown and the way a row is filled. The strip's data sits in a model shared with the
 * application, so tests either let the server fill it or write entries into it directly. Timing is
 * tested by advancing the clock to just before and just after a change is due.
 */
#include "LobbyTest.h"

#include "server/model/MainModel.h"

namespace spincup {
namespace {

using enum SpincupModel::Page;

class MainLobbyTest : public LobbyTest {
protected:
    using Entry = SpincupLeaderboardRpcEntryV21VO;

    static SpincupLeaderboardData& boards() { return tourneyModel().mainLobbyLeaderboardData(); }
    // Replaces the whole list with one entry, so the texts found in the strip belong to a single
    // row.
    static void showEntry(const Entry& entry)
    {
        boards().leaderboardDisplayData().refresh({std::make_shared<Entry>(entry)});
    }

    void expectBoard(const QString& tab, TrophyType metal)
    {
        EXPECT_TRUE(isSelected(tab)) << tab.toStdString();
        EXPECT_THAT(app.stage.text("footerText").toStdString(), testing::HasSubstr(tab.toStdString()));
        // Compares the first row on show with the first entry of that metal's board, which must
        // therefore be loaded and not empty.
        EXPECT_EQ(app.stage.text("playerNameText"), boards().getLeaderboard(metal)->entries.at(0)->name);
    }
};

TEST_F(MainLobbyTest, EachButtonLeadsToItsSection)
{
    const std::pair<QString, SpincupModel::Page> buttons[] = {
        {"playTourneyButton", SPINCUP_PLAY_LOBBY_SCREEN},
        {"resultsAndWinningsButton", SPINCUP_RESULTS_SCREEN},
        {"leaderBoardButton", SPINCUP_LEADERBOARD_LOBBY_SCREEN},
        {"achievementsButton", SPINCUP_ACHIEVEMENTS_SCREEN},
        {"hfButton", SPINCUP_HARROWFIN_SCREEN},
    };
    for (const auto& [button, page] : buttons) {
        app.click(button);
        EXPECT_EQ(app.page(), page);
        app.navigateTo(SPINCUP_MAIN_LOBBY_SCREEN);
    }
    // Five returns to the lobby have not set it up again: the handler ran once, at the first
    // visit.
    EXPECT_EQ(log.count("TourneyMainLobbyScreenPM.initHandler()"), 1);
}

TEST_F(MainLobbyTest, TheDevelopersButtonsAreOfferedOnlyInTestMode)
{
    EXPECT_FALSE(app.stage.isShown("testButton"));
    mainModel().setTestMode(true);

    for (const char* button : {"minusButton", "minusButton", "plusButton"})
        app.click(button);
    EXPECT_DOUBLE_EQ(app.window.mainView().scale(), 0.9);
    app.click("testButton");
    EXPECT_EQ(app.page(), SPINCUP_TEST_SCREEN);
}

TEST_F(MainLobbyTest, TheStripRotatesEveryTenSecondsAndAsksForEachBoardOnce)
{
    expectBoard("Bronze", TrophyType::BRONZE);
    app.advance(10s);
    expectBoard("Silver", TrophyType::SILVER);
    app.advance(10s);
    expectBoard("Gold", TrophyType::GOLD);
    app.advance(10s);
    expectBoard("Bronze", TrophyType::BRONZE);
    // The fourth board on show is Bronze again, and it comes from what was already fetched.
    EXPECT_EQ(asked("tourneyGetLeaderboard"), 3);
}

TEST_F(MainLobbyTest, ATapOnAnyTabGivesItAFullTenSeconds)
{
    app.advance(9s);
    app.click("Gold");
    app.advance(9s);
    // Gold is already selected, yet the tap restarts its time. The first tap, at 9 s, would have
    // let it go at 19 s; this one, at 18 s, holds it until 28 s, so it still stands at 27 s.
    app.click("Gold");
    app.advance(9s);
    expectBoard("Gold", TrophyType::GOLD);
    app.advance(1s);
    expectBoard("Bronze", TrophyType::BRONZE);
}

TEST_F(MainLobbyTest, TheStripRestsWhileTheLobbyIsHidden)
{
    // Silver came at 10 s and has stood for five seconds when the lobby is hidden. On the return
    // it gets a full ten seconds, not the five that were left.
    app.advance(15s);
    app.click("playTourneyButton");
    app.advance(14s);
    app.navigateTo(SPINCUP_MAIN_LOBBY_SCREEN);
    app.advance(9s);
    EXPECT_TRUE(isSelected("Silver"));
    app.advance(1s);
    EXPECT_TRUE(isSelected("Gold"));
}

TEST_F(MainLobbyTest, TheHeaderShowsThePrizeAndCountsDownToZero)
{
    // 100,099 cents are 1,000.99, and the header drops the cents. The clock then runs three
    // seconds past the end, where the countdown must stay at zero and not go negative.
    boards().setAvailableLeaderboardsList({{.end = scheduler().now().addSecs(3),
                                            .prizeCurrency = Currency::GOLD,
                                            .baseType = TrophyType::BRONZE,
                                            .numberOfWinners = 10,
                                            .prizeAmount = AmountVO(100'099)}});
    // Puts answers a minute away, so that none replaces this list during the test.
    app.server.setLatency(1min);
    EXPECT_THAT(app.stage.texts("listHeaderCanvas"),
                ElementsAre("Top 10 win", "1,000", "Time left", "00:00:03"));
    clock.advance(6s);
    EXPECT_THAT(app.stage.texts("headerCountdownText"), Contains("00:00:00"));
}

TEST_F(MainLobbyTest, ARowShowsItsEntryAndNothingOfTheOneBefore)
{
    const Entry social{.playerID = "100000000000001", .rank = 1, .name = "Pending", .wonSilverLB = true};
    // Taken from the list before showEntry() replaces it.
    const QString local = boards().leaderboardDisplayData().at(0)->playerID;
    const qsizetype requests = app.server.requests().size();
    app.server.setLatency(2s);
    showEntry(social);
    EXPECT_EQ(app.stage.text("playerNameText"), "") << "empty until the profile arrives";
    EXPECT_FALSE(app.stage.property("leaderBoardList/playerAvatar", "source").isValid());
    app.advance(1s);
    ASSERT_GT(app.server.requests().size(), requests) << "the profile is on its way";

    // The row is reused while the first entry's profile is still on its way. The five seconds
    // below let that late answer arrive, and it must change neither the name nor the picture.
    showEntry({.playerID = local,
               .amount = AmountVO(123'400),
               .rank = 22,
               .name = "<b>Mona</b>",
               .wonGoldLB = true});
    const QVariant avatar = app.stage.property("leaderBoardList/playerAvatar", "source");
    app.advance(5s);

    // The markup in the name is shown as typed, not rendered as bold.
    EXPECT_THAT(app.stage.texts("leaderBoardList"), ElementsAre("22nd", "<b>Mona</b>", "1,234"));
    EXPECT_EQ(app.stage.property("leaderBoardList/playerAvatar", "source"), avatar);
    EXPECT_TRUE(app.stage.isShown("goldStarImage"));
    EXPECT_FALSE(app.stage.isShown("silverStarImage"));
}

TEST_F(MainLobbyTest, AStillLobbyDrawsAtMostOneFrameASecond)
{
    app.click("collectButton");
    app.advance(3s);
    // Collecting leaves the bonus countdown running, which steps once a second. Of the 40 tenths
    // watched, at least one and at most four may therefore draw.
    EXPECT_THAT(framesDrawnIn(4s), testing::AllOf(testing::Gt(0), testing::Le(4)));
}

} // namespace
} // namespace spincup

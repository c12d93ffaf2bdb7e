/*
 * Checks the details page of a tournament: its terms, its register button and the popups that
 * depend on time, free places and credits. Tests reach the page through the lobby's list or from a
 * game in play, and change the tournament or the player's status directly in the client's model
 * where a real game would take long.
 */
#include "PlayTest.h"

namespace spincup {
namespace {

using DetailsScreenTest = PlayTest;

TEST_F(DetailsScreenTest, ItsFirstShowHasTheChartAndTheTerms)
{
    app.advance(4min);
    app.openDetails(app.listed(Practice::THREE_REELS));

    EXPECT_EQ(app.popup(), "");
    EXPECT_TRUE(app.stage.isShown("top10/rank1"));
    EXPECT_THAT(app.stage.texts("Play-ons left"), Contains("4"));
    EXPECT_THAT(app.stage.texts("Duration"), Contains("00:10:00"));
    EXPECT_EQ(app.stage.texts("Tourney Prize"), QStringList({"Tourney Prize", "300"}));
    EXPECT_EQ(app.stage.texts("Top 3 prize"), QStringList({"Top 3 prize", "1,500", "10"}));
}

TEST_F(DetailsScreenTest, EachVisitShowsTheTermsFromTheTop)
{
    const auto scrolled = [&] { return app.stage.property("detailsList", "contentY").toDouble(); };
    app.openDetails(app.listed(Practice::THREE_REELS));
    app.stage.wheel("detailsList", 3);
    // Without this check the 0 below would prove nothing, as the list might not have scrolled at
    // all.
    ASSERT_GT(scrolled(), 0);

    app.navigateTo(LOBBY);
    app.openDetails(app.listed(Practice::TWO_MINUTES));
    EXPECT_EQ(scrolled(), 0);
    EXPECT_TRUE(app.stage.isShown("Time left"));
}

TEST_F(DetailsScreenTest, WarnsFromTwoMinutesBeforeTheEnd)
{
    app.openDetails(app.listed(Practice::THREE_REELS));
    advanceUntilLeft(125s);
    app.click("regButton");
    EXPECT_EQ(app.popup(), "Tourney Buy-in");
    app.answer("Cancel");
    EXPECT_EQ(app.page(), DETAILS);

    // Cancelling differs between the two popups: the buy-in leaves the player on the details page,
    // the warning leads back to the lobby.
    advanceUntilLeft(119s);
    app.click("regButton");
    EXPECT_EQ(app.popup(), "Tourney is ending...");
    app.answer("Cancel");
    EXPECT_EQ(app.page(), LOBBY);
}

TEST_F(DetailsScreenTest, TheButtonWaitsTenSecondsForARegistration)
{
    app.openDetails(app.listed(Practice::THREE_REELS));
    // The answer takes longer than the ten seconds, so it is the wait running out that enables the
    // button again, not the reply.
    app.server.setLatency(15s);
    app.buyIn();
    app.advance(9999ms);
    EXPECT_FALSE(app.stage.property("regButton", "enabled").toBool());
    app.advance(1ms);
    EXPECT_TRUE(app.stage.property("regButton", "enabled").toBool());
}

TEST_F(DetailsScreenTest, AFullTournamentTakesOnlyItsOwnPlayers)
{
    app.openDetails(app.listed(Practice::THREE_REELS));
    app.tourney().setPlayersRegisteredCount(50);
    EXPECT_THAT(app.stage.texts(), IsSupersetOf({"(Tourney is full)", "50 of 50"}));
    app.click("regButton");
    EXPECT_EQ(app.popup(), "");

    // The tournament is still full; a status for this player is what turns the button into "Play".
    app.tourney().updatePlayerStatus(7, 1, AmountVO(100));
    EXPECT_THAT(app.stage.texts(), IsSupersetOf({"(You're registered)", "Play"}));
}

TEST_F(DetailsScreenTest, OffersAPlayOnBelowATenthOfTheStartCredits)
{
    app.enter(Practice::THREE_REELS);
    const double tenth = app.pModel().startAmount().cents / 10;
    // The play-ons left are 5 less regCount and stop at 0: 3 leaves 2, and 9 leaves 0, not -4.
    // Exactly a tenth of the credits brings no popup, one cent less does, and without play-ons
    // even 0 credits bring none.
    const struct {
        int regCount;
        double credits;
        const char* popup;
        int playonsLeft;
    } cases[] = {{1, tenth, "", 4}, {3, tenth - 1, "Tourney Buy-in", 2}, {5, 0, "", 0}, {9, 0, "", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.regCount);
        app.status().setRegCount(each.regCount);
        app.status().setBalance(AmountVO(each.credits));
        app.navigateTo(DETAILS);
        EXPECT_EQ(app.popup(), each.popup);
        EXPECT_EQ(app.pModel().remainingPlayons(), each.playonsLeft);
        // Leaving the page makes the next case enter it anew, which is when the offer is decided.
        app.navigateTo(PLAY);
        app.closePopups();
    }
}

} // namespace
} // namespace spincup

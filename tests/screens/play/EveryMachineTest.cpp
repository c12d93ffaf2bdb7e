/*
 * Plays one spin on the machine of every title, entering each from the lobby as a player would.
 * The title's movie path leads to a listed tournament, whose row is searched for through the tabs
 * before the buy-in. One application runs through all titles, so request counts and log lines add
 * up and are compared at the end.
 */
#include "PlayTest.h"

#include "machine/titles/Titles.h"
#include "practice/players/Accounts.h"

namespace spincup {
namespace {

class EveryMachineTest : public PlayTest {
protected:
    EveryMachineTest()
    {
        const AmountVO purse = AmountVO::parseNumberValue(50'000);
        for (const Currency currency : {Currency::CASH, Currency::GOLD}) {
            // The purse goes to the server's accounts and to the client's own copy, so that both
            // sides agree on the balance without another request. It has to last for the buy-ins
            // of all titles.
            app.server.backend().transact([&](practice::World& world) {
                credit(world, mainModel().playerID().toLongLong(), currency, purse);
            });
            mainModel().accounts()->getAccount(currency)->addAmount(purse);
        }
    }

    /// The name of a listed tournament that is played on `title`.
    static QString tourneyOf(const titles::Title& title)
    {
        for (const TourneyPtr& instance : tourneyServer().tourneys().tourneyList()) {
            // The slash makes the whole file name match; without it, a name that merely ends like
            // another would pass too.
            if (title.moviePath().endsWith('/' + instance->definition().slotDef.moduleUrl))
                return instance->definition().name;
        }
        return "no tournament of " + title.name;
    }

    /// Goes through the tabs, and down each list, until the row is in view.
    bool browseTo(const QString& button)
    {
        app.click("tn/My Tourneys"); // the tab that was open has kept its place
        for (const char* tab : {"tn/Turbo", "tn/Hourly", "tn/Daily", "tn/Weekly"}) {
            app.click(tab);
            for (int notches = 0; notches < 8 && !isInView(button); ++notches)
                app.stage.wheel("tourneyList/rows", 1);
            // The loop ends after the eighth notch without looking again, so the last position is
            // checked here.
            if (isInView(button))
                return true;
        }
        return false;
    }

    bool isInView(const QString& button)
    {
        const QQuickItem* rows = app.stage.find("tourneyList/rows");
        const QQuickItem* item = app.stage.find(button);
        // The whole button has to lie inside the list, since a click on a part scrolled out of it
        // would miss.
        return item && rows->boundingRect().contains(item->mapRectToItem(rows, item->boundingRect()));
    }
};

TEST_F(EveryMachineTest, IsEnteredFromTheLobbyAndSpins)
{
    // Errors logged up to here are the baseline; the machines must add none.
    const QStringList errorsOfTheLogin = log.lines().filter("ERROR ");
    for (const titles::Title& title : titles::allTitles()) {
        SCOPED_TRACE(title.name.toStdString());
        app.navigateTo(LOBBY);
        app.closePopups();
        const QString button = tourneyOf(title) + "/detailsButton";
        ASSERT_TRUE(browseTo(button));
        app.click(button);
        app.buyIn();
        app.awaitMachine();
        EXPECT_TRUE(app.machine().isVisible());
        EXPECT_EQ(app.bonusGame() != nullptr, title.hasBonusGame);

        app.pressSpin();
        app.finishSpin();
        EXPECT_LT(app.machine().getCredits(), app.tourney().definition().startAmount);
        EXPECT_EQ(app.status().winnings(), app.seatOnServer().winnings);
    }
    EXPECT_EQ(asked("tourneySpin"), std::ssize(titles::allTitles()));
    EXPECT_EQ(log.lines().filter("ERROR "), errorsOfTheLogin);
}

} // namespace
} // namespace spincup

/*
 * Covers the lobby that lists the tournaments: which tab shows which, their order, their
 * countdowns, and scrolling. Some tests use the list the server sends; others switch its updates
 * off and put in instances of their own with a chosen time left. The instances are shared with the
 * list, so a change to one after it is listed shows up in the rows. Expected countdowns follow
 * from the time advanced since the login or since the instance was made.
 */
#include "LobbyTest.h"

#include "core/StaticUtils.h"
#include "tournament/records/LobbyTasks.h"

namespace spincup {
namespace {

using enum SpincupScheduleType::Row;

class PlayLobbyTest : public LobbyTest {
protected:
    static constexpr auto LIST_TASK = SpincupGetCurrentTourneysRequest::requestName;

    // The base class has already logged in when this runs, so each test starts in the play lobby.
    PlayLobbyTest() { app.click("playTourneyButton"); }

    static SpincupList& tourneys() { return tourneyServer().tourneys(); }

    static TourneyPtr instance(SpincupDefinition definition, Milliseconds left = 100s)
    {
        // The start is counted back from the wanted end: with a length of 120 s and 100 s left, it
        // lies 20 s in the past. Adding the id keeps instances of the same type and time apart.
        const double end = StaticUtils::serverTimeMsecs() + static_cast<double>(left.count());
        const double start = end - static_cast<double>(definition.type.getDurationInMsecs());
        return std::make_shared<SpincupVO>(start + definition.id,
                                           std::make_shared<SpincupDefinition>(definition));
    }

    /// In place of the server's list, for which the lobby no longer asks.
    void list(std::vector<TourneyPtr> instances)
    {
        // Switched off before the list is replaced, so that no update puts the server's
        // tournaments back.
        tourneys().setUpdateTimer(false);
        tourneys().tourneyList().refresh(std::move(instances));
    }

    QStringList names()
    {
        QList<QQuickItem*> labels = app.stage.findAll("tNameText");
        // Sorts the labels by their height in the scene, so the names come from top to bottom
        // whatever order findAll() returns them in.
        std::ranges::sort(labels, {}, [](const QQuickItem* label) { return label->mapToScene({}).y(); });
        QStringList shown;
        for (const QQuickItem* label : labels)
            shown.append(label->property("text").toString());
        return shown;
    }

    // The origin of a list view can move as rows come and go, so `contentY` alone does not tell
    // the distance from the top.
    double scrolled() { return rows("contentY").toDouble() - rows("originY").toDouble(); }
    QVariant rows(const char* property) { return app.stage.property("tourneyList/rows", property); }
};

TEST_F(PlayLobbyTest, EachTabListsItsOwnTournaments)
{
    std::vector<TourneyPtr> all;
    // The name of each instance is the label of its type, so the names on a tab tell which types
    // it lets through.
    for (const SpincupScheduleType type : {MIN2, MIN10, MIN20, HOURLY, HOUR8, DAILY, WEEKLY, MONTHLY})
        all.push_back(instance({.name = type.label(), .type = type}));
    list(all);
    const auto named = [](SpincupScheduleType type) { return type.label(); };

    EXPECT_TRUE(isSelected("tn/Hourly"));
    EXPECT_THAT(names(), ElementsAre(named(HOURLY)));
    app.click("tn/Turbo");
    EXPECT_THAT(names(), testing::UnorderedElementsAre(named(MIN2), named(MIN10)));
    app.click("tn/Daily");
    EXPECT_THAT(names(), ElementsAre(named(DAILY)));
    app.click("tn/Weekly");
    EXPECT_THAT(names(), ElementsAre(named(WEEKLY)));
    app.click("tn/My Tourneys");
    EXPECT_TRUE(app.stage.isShown("emptyList"));

    // This is the MIN20 instance, which none of the tabs above has shown. Setting the flag on the
    // shared object is enough to list it here, without a refresh.
    all[2]->setPlayerRegistered(true);
    EXPECT_THAT(names(), ElementsAre(named(MIN20)));
    EXPECT_EQ(app.stage.text("statusText"), "Joined");
}

TEST_F(PlayLobbyTest, OpenTournamentsComeFirstThenByBuyInNameAndId)
{
    const auto hourly = [](int id, const char* name, double cents) {
        return instance(
            {.id = id, .name = name, .desc = toText(id), .buyIn = AmountVO(cents), .type = HOURLY});
    };
    const TourneyPtr cheap = hourly(5, "Zebra", 100);
    list({hourly(1, "Bear", 200), hourly(3, "ant", 200), hourly(2, "Ant", 200), cheap});
    // The lowest buy-in leads. Among the three at 200, case is ignored, so "Ant" and "ant" tie and
    // the ids 2 and 3 decide. "Bear" comes last in spite of its id 1.
    EXPECT_THAT(names(), ElementsAre("Zebra", "Ant", "ant", "Bear"));

    // A full tournament goes behind the open ones, even with the lowest buy-in.
    cheap->setTourneyFull(true);
    EXPECT_THAT(names(), ElementsAre("Ant", "ant", "Bear", "Zebra"));
    EXPECT_TRUE(app.stage.isShown("Zebra/red"));
    EXPECT_TRUE(app.stage.isShown("Ant/green"));
}

TEST_F(PlayLobbyTest, EndingTournamentsLeaveTheListAndTheirRowsCountOnForOthers)
{
    // A and B end on the same tick, so two neighbouring rows leave at once, and C follows a second
    // later. D must count on through both changes: 60 s less the 7 s advanced leaves 53.
    const std::vector all{
        instance({.name = "A", .type = HOURLY}, 2s), instance({.name = "B", .type = HOURLY}, 2s),
        instance({.name = "C", .type = HOURLY}, 3s), instance({.name = "D", .type = HOURLY}, 60s)};
    list(all);
    app.advance(1s);
    EXPECT_EQ(app.stage.text("A/countdownText"), "00:00:01");

    app.advance(1s);
    EXPECT_THAT(names(), ElementsAre("C", "D"));
    EXPECT_TRUE(all[0]->tourneyEnded() && all[1]->tourneyEnded());
    app.advance(5s);
    EXPECT_THAT(names(), ElementsAre("D"));
    EXPECT_EQ(app.stage.text("D/countdownText"), "00:00:53");
}

TEST_F(PlayLobbyTest, TheNextRunTakesThePlaceOfOneThatHasEnded)
{
    app.click("tn/Turbo");
    app.advance(119s);
    EXPECT_EQ(app.stage.text("Fruit Flash/countdownText"), "00:00:01");
    // Now 130 s have passed since the first run began. The next run is 10 s into its two minutes,
    // which leaves 1:50.
    app.advance(11s);
    EXPECT_EQ(app.stage.text("Fruit Flash/countdownText"), "00:01:50");
}

TEST_F(PlayLobbyTest, AHiddenLobbyNeitherAsksNorCountsAndCatchesUpOnItsReturn)
{
    app.click("tn/Turbo");
    const TourneyPtr turbo = tourneys().getTourneyFromName("Fruit Flash");
    app.navigateTo(SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
    const qsizetype before = asked(LIST_TASK);
    app.advance(125s);
    EXPECT_EQ(asked(LIST_TASK), before);
    // Its two minutes are over, but nothing has marked it as ended, since a hidden lobby does not
    // count.
    EXPECT_FALSE(turbo->tourneyEnded());

    // The new list is five seconds away, so what is checked next comes from the old list and the
    // clock alone: the run that is over must be gone at once.
    app.server.setLatency(5s);
    app.click("playTourneyButton");
    EXPECT_EQ(asked(LIST_TASK), before + 1);
    EXPECT_TRUE(isSelected("tn/Turbo"));
    EXPECT_THAT(names(), Not(Contains("Fruit Flash")));
    app.advance(2s);
    // 127 s of a ten-minute run have passed: 600 less 127 is 473 s, or 7:53.
    EXPECT_EQ(app.stage.text("Summit Sprint/countdownText"), "00:07:53");
}

TEST_F(PlayLobbyTest, PlayOpensTheDetailsOfItsRow)
{
    app.click("Tiger Trail/detailsButton");
    EXPECT_EQ(app.page(), SpincupModel::SPINCUP_DETAILS_SCREEN);
    EXPECT_EQ(tourneyServer().activeTourney(), tourneys().getTourneyFromName("Tiger Trail"));
}

TEST_F(PlayLobbyTest, AnIconsNameCannotLeaveItsFolder)
{
    list({instance({.name = "In", .icon = "orchava.png", .type = HOURLY}),
          instance({.name = "Out", .icon = "../../../../ui/logo.png", .type = HOURLY})});
    EXPECT_TRUE(app.stage.property("In/thumbImg", "source").toString().endsWith("tourneyicons/orchava.png"));
    EXPECT_EQ(app.stage.property("Out/thumbImg", "source").toString(), "");
}

TEST_F(PlayLobbyTest, TheListScrollsByWheelDragAndFlickAndATabStartsAtItsTop)
{
    app.stage.wheel("tourneyList/rows", 1);
    const double wheeled = scrolled();
    EXPECT_GT(wheeled, 0);
    // Long enough for the list to be refreshed while it is scrolled.
    app.advance(10s);
    EXPECT_EQ(scrolled(), wheeled) << "a refresh keeps the place";
    app.click("tn/Turbo");
    EXPECT_EQ(scrolled(), 0);

    // The drag starts on a button on purpose: the page check at the end shows that letting go did
    // not open the details.
    app.stage.drag("Jungle Dash/detailsButton", {0, -80});
    const double dragged = scrolled();
    EXPECT_GT(dragged, 0);
    // The flick runs on in real time, so the test waits for it to stop instead of advancing the
    // clock.
    ASSERT_TRUE(waitUntil([&] { return !rows("moving").toBool(); }));
    EXPECT_GT(scrolled(), dragged) << "a quick drag flicks the list on";
    app.advance();
    EXPECT_EQ(app.page(), SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN) << "a drag is no click";
}

TEST_F(PlayLobbyTest, AStillListDrawsAtMostOneFrameASecond)
{
    app.advance(1s);
    // The countdowns in the rows step once a second, so a list at rest must draw in at least one
    // and at most four of the 40 tenths.
    EXPECT_THAT(framesDrawnIn(4s), testing::AllOf(testing::Gt(0), testing::Le(4)));
}

} // namespace
} // namespace spincup

/*
 * Drives the client's lobby from login to final standings against a scripted server and a clock
 * that moves only when a test advances it. A test triggers an event or a model call, takes the
 * resulting request off `wire`, answers or breaks it, and then checks the models, the popups and
 * what is still waiting. Requests stay on `wire` until taken, so the order of takes and the checks
 * for an empty wire are part of what is tested. Most tests call enterLobby() first, and play()
 * where they need an active instance.
 */
#include "server/config/DefaultSettings.h"
#include "server/model/MainModel.h"
#include "server/social/PlayerDataFB.h"
#include "tournament/TournamentTest.h"
#include "tournament/model/BoardEvents.h"

namespace spincup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds shortcuts for logging in, for asking for definitions and for building standings. The first
// two dispatch the event and return the call still unanswered, so that the test decides when and
// how it ends.
class LobbyTest : public TournamentTest {
protected:
    auto startLogin(const OptionalText& nickname)
    {
        SpincupLoginEvent("device-77", "ann@example.org", "0a:1b", nickname, 7, "token-88").dispatch();
        return wire.take<SpincupLoginRequest>();
    }

    /// As at the first login of a run.
    auto askForDefinitionsAfterRestart()
    {
        // Both the definitions and their modification date are cleared in memory only. What the
        // client has stored in its cookie stays, so the date that the request then carries shows
        // whether that cache was accepted.
        list.setDefinitionList({});
        list.setModified({});
        SpincupDefinitionListEvent().dispatch();
        return wire.take<SpincupDefinitionListRequest>();
    }

    // Builds one reply with a row for each value, in the order given; nothing is sorted here, so
    // callers pass winnings from high to low. Player IDs count up from 2e14: the third row gets
    // 200000000000002.
    static SpincupStatusDetailsResponseVO standings(double tourneyID, const std::vector<double>& winnings,
                                                    SpincupStatus state = SpincupStatus::PLAYING)
    {
        SpincupStatusDetailsVO details{tourneyID, state, {}, static_cast<int>(winnings.size())};
        for (const double cents : winnings) {
            const QString id = toText(2e14 + static_cast<double>(details.topRanks.size()));
            details.topRanks.push_back(std::make_shared<SpincupRankV21VO>(id, "Rival", AmountVO(cents)));
        }
        return {details};
    }

    /// Moves the clock on until the next request for standings, and says how long that took.
    Milliseconds timeUntilDetailsAreAskedFor()
    {
        // Steps by one second, so the result is exact only to the second. A request already
        // waiting gives 0, so callers must take the earlier ones first, and a result of 5 minutes
        // means that none came.
        const Milliseconds start = clock.elapsed();
        while (wire.waiting().isEmpty() && clock.elapsed() - start < 5min)
            clock.advance(1s);
        return clock.elapsed() - start;
    }

    int page() const { return model.tourneysUniverseCurrentPage(); }
};

TEST_F(LobbyTest, ALoginHasItsSessionBeforeThePlayerIsAnnouncedAndLogsNoSecret)
{
    // The request is made inside the signal and carries the session ID known at that moment. Were
    // the player announced before the session was set, the check of `sessionID` below would fail.
    QObject::connect(&mainModel(), &MainModel::playerIDChanged, &model, [&] { list.requestMyTourneyList(); });
    startLogin("Ann").answer(TaskResult::OK,
                             amf::toValue(SpincupLoginResponseVO{2e14 + 107, "Anna", SESSION}));

    EXPECT_EQ(mainModel().playerID(), PLAYER);
    EXPECT_EQ(wire.take<SpincupGetMyTourneysRequest>().request.sessionID, SESSION);
    EXPECT_EQ(model.cookieUtil().getProperty("nickname"), "Anna");
    EXPECT_EQ(page(), SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
    for (const QString& secret : QStringList{"device-77", "ann@", "0a:1b", "token-88", toText(SESSION)})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

TEST_F(LobbyTest, TwoLoginsOutAtOnceEachStartTheirOwnSessionInTheOrderAnswered)
{
    QObject::connect(&mainModel(), &MainModel::playerIDChanged, &model, [&] {
        // A change of player ID that leaves nobody logged in must not ask for statuses, or an
        // extra request would be on the wire for the takes below.
        if (mainModel().isLoggedIn())
            list.requestMyTourneyList();
    });
    auto first = startLogin(std::nullopt);
    auto second = startLogin(std::nullopt);
    second.succeed({PLAYER, "Ann", SESSION + 1});
    EXPECT_EQ(wire.take<SpincupGetMyTourneysRequest>().request.sessionID, SESSION + 1);

    // The login sent first is answered last, and its session replaces SESSION + 1: the order of
    // the answers decides, not that of the requests.
    first.succeed({PLAYER, "Ann", SESSION});
    EXPECT_EQ(mainModel().sessionID(), SESSION);
    EXPECT_EQ(wire.take<SpincupGetMyTourneysRequest>().request.sessionID, SESSION);
}

TEST_F(LobbyTest, ASocialPlayersNameIsNotStored)
{
    // The name reaches the model for display, but the cookie must stay without it.
    startLogin("Bo").succeed({"4711", "Bo", SESSION});
    EXPECT_EQ(model.nickname(), "Bo");
    EXPECT_FALSE(model.cookieUtil().getProperty("nickname"));
    model.deleteNickname();
    EXPECT_FALSE(model.nickname());
}

TEST_F(LobbyTest, EveryFailedLoginEndsAndOnlySomeOpenAPopup)
{
    int ended = 0;
    QObject::connect(&model, &SpincupModel::loginEnded, [&] { ++ended; });
    for (const Mishap& mishap : mishaps())
        mishap.happenTo(startLogin("Ann"));
    EXPECT_EQ(model.cookieUtil().getProperty("nicknameSaved"), "Ann");
    startLogin(std::nullopt).answer(TaskResult::NICKNAME_UNAVAILABLE);
    // An answer of OK that holds a player ID but no session must count as a failed login too.
    const amf::Object withoutSession{SpincupLoginResponseV21VO::wireTypeName(), {{"playerID", PLAYER}}};
    startLogin("Ann").answer(TaskResult::OK, withoutSession);

    // One end for each mishap, plus one for the refused nickname and one for the reply without a
    // session.
    EXPECT_EQ(ended, std::ssize(mishaps()) + 2);
    EXPECT_FALSE(mainModel().isLoggedIn());
    EXPECT_THAT(popups, ElementsAre("tourneyLogin_103", "tourneyLogin_null_ConnectionFailed"));
}

TEST_F(LobbyTest, PagesNeedALoginAndOnlyTwoKeepTheActiveInstance)
{
    model.navigateToHelpScreen();
    EXPECT_EQ(page(), SpincupModel::SPINCUP_HELP_SCREEN);
    model.navigateToPlayScreen();
    EXPECT_EQ(page(), SpincupModel::SPINCUP_LOGIN_SCREEN);

    enterLobby();
    play(ALPHA);
    model.navigateToDetailsScreen();
    // The details page and the way back from the cashier keep the active instance; the
    // achievements page, opened next, drops it.
    model.navigateFromCashierScreen();
    EXPECT_TRUE(server.activeTourney());
    model.navigateToAchievementsScreen();
    EXPECT_FALSE(server.activeTourney());
    model.navigateToHarrowfinScreen();
    // Going back leads to the page that was open before, here the achievements.
    model.navigateFromHarrowfinScreen();
    EXPECT_EQ(page(), SpincupModel::SPINCUP_ACHIEVEMENTS_SCREEN);
}

TEST_F(LobbyTest, CachedDefinitionsCountOnlyForTheirBuildAndWhileReadable)
{
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    setSetting("build-number", "5");
    const auto first = askForDefinitionsAfterRestart();
    EXPECT_EQ(first.request.after, epoch);
    // The date in this reply is what the next request of the same build must send as `after`, and
    // the empty answer to that request leaves the cached definitions in use.
    first.succeed({{{{definition(1), definition(2)}, clock.now()}}});
    EXPECT_THAT(wire.waiting(), ElementsAre("tourneyGetCurrentTourneys", "tourneyGetMyTourneys"));

    const auto sameBuild = askForDefinitionsAfterRestart();
    EXPECT_EQ(sameBuild.request.after, clock.now());
    sameBuild.succeed({});
    EXPECT_EQ(list.getDefinitionFromId(2)->getPlayonCost(2), AmountVO(200));

    setSetting("build-number", "6");
    const auto newBuild = askForDefinitionsAfterRestart();
    // Another build asks for everything since the epoch, yet the two cached definitions are
    // already in the list before the answer comes.
    EXPECT_EQ(newBuild.request.after, epoch);
    EXPECT_EQ(list.definitionList().size(), 2);
    newBuild.succeed({});

    setSetting("build-number", "5");
    CookieUtil("QRBCookie").setProperty("tdefs", "damaged");
    EXPECT_EQ(askForDefinitionsAfterRestart().request.after, epoch);
}

TEST_F(LobbyTest, ATaskThatRunsOneAtATimeIsFreeAgainAfterEveryOutcome)
{
    const std::pair<QString, std::function<void()>> tasks[] = {
        {"tourneyDefinitionList", [] { SpincupDefinitionListEvent().dispatch(); }},
        {"tourneyGetCurrentTourneys", [] { SpincupGetCurrentTourneysEvent().dispatch(); }},
        {"tourneyGetPlayerResults", [] { SpincupGetPlayerResultsEvent().dispatch(); }},
        {"tourneyGetAvailableLeaderboards", [] { SpincupGetAvailableLeaderboardsEvent().dispatch(); }},
        {"tourneyGetLeaderboard", [] { SpincupGetLeaderboardEvent(true, 1, 0, 25).dispatch(); }},
        {"tourneyGetAchievementBonus", [] { SpincupGetAchievementBonusEvent(TrophyType::GOLD).dispatch(); }}};
    for (const auto& [name, ask] : tasks) {
        const auto connection = mainModel().servicesConfig();
        // Without a connection nothing goes out, and the attempt must not leave the task marked as
        // running, or the first round below would find the wire empty.
        mainModel().setServicesConfig(nullptr);
        mainModel().setGenericTaskService(nullptr);
        ask();
        ASSERT_THAT(wire.waiting(), IsEmpty());
        mainModel().setServicesConfig(connection);

        for (const Mishap& mishap : mishaps()) {
            // Asked twice, the task goes out once. The mishap then has to free it, or the next
            // round would find nothing waiting.
            ask();
            ask();
            ASSERT_THAT(wire.waiting(), ElementsAre(name)) << "before " << mishap.name;
            mishap.happenTo(wire.take(name));
        }
    }
    EXPECT_THAT(popups,
                ElementsAre("tourneyDefinitionList_ConnectionFailed",
                            "tourneyGetCurrentTourneys_ConnectionFailed",
                            "tourneyGetPlayerResults_ConnectionFailed", "tourneyGetAvailableLeaderboards_103",
                            "tourneyGetAvailableLeaderboards_ConnectionFailed+reload",
                            "tourneyGetLeaderboard_ConnectionFailed+reload", "tourneyGetAchievementBonus_103",
                            "tourneyGetAchievementBonus_ConnectionFailed+reload"));
}

TEST_F(LobbyTest, TheListFilesKnownInstancesAndAttachesStatusesThatCameFirst)
{
    mainModel().setSessionID(SESSION);
    const double ended = BETA - 600'000;
    list.setDefinitionList({definition(1), definition(2)});
    list.requestMyTourneyList();
    // The statuses come before any instance is listed, so ALPHA's has to be kept until the
    // instance appears.
    wire.take<SpincupGetMyTourneysRequest>().succeed({{statusIn(ALPHA)}});
    // Three instances are listed and two are filed: ALPHA + 8 is left out. ALPHA's 50 players make
    // it full, and the 12 of the next list make the same object free again.
    listInstances({{ALPHA, 50}, {ALPHA + 8}, {ended, 49}}, false);

    ASSERT_EQ(list.tourneyList().size(), 2);
    const TourneyPtr alpha = list.getTourneyFromName("Cup 1");
    EXPECT_TRUE(alpha->tourneyFull() && alpha->playerRegistered() && !alpha->tourneyEnded());
    EXPECT_TRUE(list.getTourneyFromId(ended)->tourneyEnded());

    listInstances({{ALPHA, 12}, {BETA}}, false);
    EXPECT_FALSE(alpha->tourneyFull());
    EXPECT_FALSE(list.getTourneyFromId(BETA));

    list.requestMyTourneyList();
    wire.take<SpincupGetMyTourneysRequest>().succeed({});
    EXPECT_FALSE(alpha->playerRegistered());
}

TEST_F(LobbyTest, TheListIsRefreshedOnlyWhileItsTimerIsOn)
{
    enterLobby();
    list.setUpdateTimer(true);
    // The `modified` value of one answer comes back as `after` in the next request, so 9 is
    // expected at the tick ten seconds later.
    wire.take<SpincupGetCurrentTourneysRequest>().succeed({.modified = 9});
    clock.advance(10s);
    const auto tick = wire.take<SpincupGetCurrentTourneysRequest>();
    EXPECT_EQ(tick.request.after, 9);
    tick.succeed({});
    list.setUpdateTimer(false);
    clock.advance(1min);
    EXPECT_THAT(wire.waiting(), IsEmpty());
}

TEST_F(LobbyTest, DefinitionsThatDidNotArriveAreAskedForAgain)
{
    askForDefinitionsAfterRestart().breakConnection();
    list.setUpdateTimer(true);
    // With the definitions still missing, the timer asks for them and not for the current
    // tournaments.
    clock.advance(SpincupList::DEFAULT_T_LIST_UPDATE_TIMER_DELAY_SECS);
    EXPECT_THAT(wire.waiting(), ElementsAre("tourneyDefinitionList"));
}

TEST_F(LobbyTest, RanksAndWinboxStillReachTheActiveInstanceAfterARebuild)
{
    enterLobby();
    play(BETA);
    play(ALPHA);
    // From here on the active instance must keep its status: a rebuild that detached it even
    // briefly would fail the test.
    QObject::connect(&active(), &SpincupVO::playerStatusChanged,
                     [] { ADD_FAILURE() << "the status was detached"; });
    listInstances({{BETA}, {ALPHA, 4}});
    EXPECT_EQ(list.getTourneyFromId(ALPHA), server.activeTourney());
    EXPECT_EQ(list.getTourneyFromId(BETA)->tourneyPlayerID(), registrationIn(BETA));

    active().top10Rank().runUpdates();
    wire.take<SpincupStatusDetailsRequest>().succeed(standings(ALPHA, {500}));
    SpincupGetWinboxDataEvent(ALPHA).dispatch();
    wire.take<SpincupGetWinboxDataRequest>().succeed({{.tourneyID = ALPHA, .totalNumberOfPlayers = 9}});
    EXPECT_EQ(active().top10Rank().topList().size(), 1);
    EXPECT_EQ(active().playersRegisteredCount(), 9);
}

TEST_F(LobbyTest, StandingsAreRankedNamedAndFeedTheListsThatTheyCanFill)
{
    enterLobby();
    const TourneyPtr alpha = list.getTourneyFromId(ALPHA);
    // Equal winnings share a rank and the next one skips: 500, 300, 300, 200 give 1, 2, 2, 4. The
    // twelve rows asked for by the top 25 also fill the top 10, cut to ten, but leave the top 100
    // empty.
    auto reply = standings(ALPHA, {500, 300, 300, 200, 9, 8, 7, 6, 5, 4, 3, 2});
    reply.details.topRanks[1]->id = "4711";
    alpha->top25Rank().runUpdates();
    wire.take<SpincupStatusDetailsRequest>().succeed(reply);

    const auto rankAt = [&](int row) { return alpha->top10Rank().topList().at(row)->rank; };
    EXPECT_THAT((std::array{rankAt(0), rankAt(1), rankAt(2), rankAt(3)}), ElementsAre(1, 2, 2, 4));
    EXPECT_EQ(alpha->top10Rank().topList().size(), 10);
    EXPECT_EQ(alpha->top25Rank().topList().size(), 12);
    EXPECT_EQ(alpha->top100Rank().topList().size(), 0);
    EXPECT_EQ(mainModel().players().getProfile("200000000000000")->name(), "Rival");
    EXPECT_FALSE(mainModel().players().hasProfile("4711"));
}

TEST_F(LobbyTest, ARankListAsksEachMinuteRetriesSoonerAndLooksJustAfterTheEnd)
{
    enterLobby();
    play(ALPHA);
    // The instance ends 10 minutes in. The refusal at 8:20 is retried after 10 s, at 8:30, and the
    // next request follows a minute later at 9:30. The one after comes at 10:05, just past the end
    // and so after 35 s, and another 5 s later.
    clock.advance(8min + 20s);
    active().top10Rank().runUpdates();
    wire.take<SpincupStatusDetailsRequest>().answer(TaskResult::fromCode(103));
    for (const Milliseconds expected : {10s, 60s, 35s, 5s}) {
        EXPECT_EQ(timeUntilDetailsAreAskedFor(), expected);
        wire.take<SpincupStatusDetailsRequest>().succeed(standings(ALPHA, {500}));
    }
    active().stopRankTimers();
    EXPECT_EQ(timeUntilDetailsAreAskedFor(), 5min);
}

TEST_F(LobbyTest, AtItsEndAnInstanceDropsItsDataUnlessItIsActive)
{
    enterLobby();
    // ALPHA is played last and so is the active one when both instances end; BETA has the same
    // data and loses it.
    for (const double id : {BETA, ALPHA}) {
        play(id);
        active().setWinboxData({{.tourneyID = id}});
    }
    clock.advance(10min);
    EXPECT_TRUE(active().playerRegistered() && active().winboxData());
    EXPECT_FALSE(list.getTourneyFromId(BETA)->playerRegistered() ||
                 list.getTourneyFromId(BETA)->winboxData());
}

TEST_F(LobbyTest, TheTop100ScreenAsksUntilItHoldsFinalStandingsAndShowsOnlyItsOwn)
{
    model.setCurrentTourneyDetailsByID(ALPHA);
    model.setCurrentTourneyDetailsByID(BETA);
    // ALPHA's answer comes while BETA is on show, so it is stored without being displayed. As it
    // is final, returning to ALPHA below shows its row without a new request, whereas BETA, still
    // being played, is asked for again.
    wire.take<SpincupStatusDetailsRequest>().succeed(standings(ALPHA, {1}, SpincupStatus::FINISHED));
    EXPECT_THAT(model.currentTopRanks(), IsEmpty());
    wire.take<SpincupStatusDetailsRequest>().succeed(standings(BETA, {2, 1}));
    EXPECT_EQ(model.currentTopRanks().size(), 2);

    model.setCurrentTourneyDetailsByID(ALPHA);
    EXPECT_EQ(model.currentTopRanks().size(), 1);
    EXPECT_THAT(wire.waiting(), IsEmpty());
    model.setCurrentTourneyDetailsByID(BETA);
    EXPECT_EQ(wire.take<SpincupStatusDetailsRequest>().request.noOfRanks, 100);
}

} // namespace
} // namespace spincup

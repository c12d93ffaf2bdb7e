#include "TourneyPopupTest.h"

#include "core/StaticUtils.h"
#include "platform/http/HttpTransport.h"
#include "platform/storage/Folders.h"
#include "popups/tournament/notices/PlayNotices.h"
#include "popups/tournament/notices/Refusals.h"
#include "popups/tournament/notices/SpincupChangeNicknamePopupFB.h"
#include "popups/tournament/offers/SpincupSpecialOfferPopupFB.h"

#include <QTemporaryDir>

namespace spincup {
namespace {

using NoticesTest = TourneyPopupTest;
using testing::ElementsAre;

TEST_F(NoticesTest, OkNavigatesAfterTheCloseHandlerAndNothingElseDoes)
{
    std::vector<SpincupModel::Page> pagesAtClose;
    const auto notePage = [&] { pagesAtClose.push_back(page()); };
    openPopup<SpincupGameOverPopupFB>(notePage);
    clock.advance(10s);
    openPopup<SpincupGameOverPopupFB>(notePage);
    press("OK");
    openPopup<SpincupPowerNotAllowedPopupFB>(notePage);
    press("Tutorial");
    EXPECT_THAT(pagesAtClose,
                ElementsAre(SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN, SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN,
                            SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN));
    EXPECT_EQ(page(), SpincupModel::SPINCUP_HELP_SCREEN);
}

TEST_F(NoticesTest, ThePrizeWonShowsTheCutOffPrizesAndTheNextGoals)
{
    openPopup<SpincupPrizeWonPopupFB>(SpincupPrizeLimitVO{
        .cutOffPrizes = {{Currency::GOLD, AmountVO(500)}}, .firstCut = 3, .secondCut = 10});
    EXPECT_EQ(shownText(), "You won all this:|Tourney Prize +|5|Next goal: Top 10 and Top 3 prizes!");
}

TEST_F(NoticesTest, TheEndSoonWarningFollowsItsCountdownAndDoesWithoutOne)
{
    std::vector<bool> answers;
    const auto noteAnswer = [&](bool goesOn) { answers.push_back(goesOn); };
    std::optional<CountDownTimer> countdown(std::in_place, "test", nullptr,
                                            StaticUtils::serverTime().addSecs(90));
    openPopup<SpincupEndSoonWarningPopupFB>(&*countdown, noteAnswer);
    clock.advance(2s);
    EXPECT_THAT(stage.texts("closing"), ElementsAre("Time left in Tourney: ", "00:01:28"));
    countdown.reset();
    press("OK");

    openPopup<SpincupEndSoonWarningPopupFB>(nullptr, noteAnswer);
    EXPECT_TRUE(shownText().endsWith("00:00:00"));
    clock.advance(30s);
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(NoticesTest, ANicknameOfThreeToSixteenCharactersLogsInAndAShorterOneIsDeleted)
{
    QStringList logins;
    const auto enter = [&](const QString& name) {
        openPopup<SpincupChangeNicknamePopupFB>([&](const QString& nickname) { logins.append(nickname); });
        press("playerNameInput");
        stage.key(Qt::Key_A, Qt::ControlModifier);
        stage.type(name);
        press("OK");
    };
    tourneyModel().setNickname("Mona");
    for (const char* name : {"", "Bob", "12345678901234567"})
        enter(name);
    EXPECT_EQ(tourneyModel().nickname(), "Mona");
    enter("Al");
    EXPECT_THAT(logins, ElementsAre("Mona", "Bob", "1234567890123456"));
    EXPECT_EQ(tourneyModel().nickname().value_or(""), "");
}

class SpecialOfferTest : public TourneyPopupTest {
protected:
    void offer(const QString& picture = "download/korvane/tourney/offers/offer_cash.png")
    {
        const FbCreditGameCurrencyProductVO product{
            .fbCreditProductId = 9, .virtual_currency = Currency::CASH, .image_url = picture};
        openPopup<SpincupSpecialOfferPopupFB>(product, [this] { ++closes; });
    }

    int closes = 0;
};

TEST_F(SpecialOfferTest, TheWindowTakesThePicturesSizeAndAcceptingIsOnlyLogged)
{
    offer();
    ASSERT_TRUE(waitUntil([&] { return !stage.isShown("spinner"); }));
    clock.advance(29s);
    EXPECT_EQ(stage.find("popup")->size(), QSizeF(720, 520));
    EXPECT_EQ(stage.find("Buy")->position(), QPointF(240, 405));
    stage.click("Buy");
    EXPECT_TRUE(log.contains("Regular product selected: 9, type: GameCash"));
    EXPECT_EQ(closes, 1);
}

TEST_F(SpecialOfferTest, AServersPictureIsShownPixelForPixelEvenWithAPalette)
{
    const QTemporaryDir server;
    QImage picture(600, 400, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(120, 20, 140), qRgb(250, 200, 40)});
    picture.fill(1);
    ASSERT_TRUE(picture.save(server.filePath("offer.png")));
    Folders::getInstance().setApplicationAddress(
        QUrl::fromLocalFile(server.filePath("SpincupMobile.rkm")).toString());
    offer("offer.png");
    ASSERT_TRUE(waitUntil([&] { return !stage.isShown("spinner"); }));
    clock.advance(1s);
    const QQuickItem* popup = stage.find("popup");
    EXPECT_EQ(popup->size(), QSizeF(600, 400));
    EXPECT_EQ(stage.find("popup/close")->position(), QPointF(551, 0));
    EXPECT_EQ(stage.find("popup/Buy")->position(), QPointF(180, 285));
    const QPointF middle = popup->mapToScene({300, 200});
    EXPECT_EQ(stage.grab().pixelColor(middle.toPoint()), QColor(250, 200, 40));
}

TEST_F(SpecialOfferTest, APictureThatIsOutOfBoundsMissingOrStalledGivesTheScreensBack)
{
    offer("../spincup/ui/icons/cash.png");
    EXPECT_EQ(closes, 1);

    offer("missing.png");
    EXPECT_TRUE(waitUntil([&] { return closes == 2; }));

    struct SilentNetwork final : HttpTransport {
        void start(HttpExchange&) override {}
    };
    ProcessScope::provide<HttpTransport>(std::make_unique<SilentNetwork>());
    Folders::getInstance().setApplicationAddress("http://slow.invalid/SpincupMobile.rkm");
    offer();
    clock.advance(SpincupSpecialOfferPopupFB::LOAD_TIMEOUT - 1ms);
    EXPECT_TRUE(stage.isShown("spinner"));
    clock.advance(1ms);
    EXPECT_EQ(closes, 3);
    EXPECT_TRUE(stage.isShown("mainContainer"));
}

} // namespace
} // namespace spincup

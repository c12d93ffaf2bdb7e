#include "TourneyPopupTest.h"

#include "core/StaticUtils.h"
#include "platform/audio/Sound.h"
#include "popups/frame/notices/MessagePopups.h"
#include "popups/frame/windows/PopupWindowFB.h"
#include "popups/tournament/content/PopupContent.h"
#include "popups/tournament/messages/MarketingContent.h"
#include "popups/tournament/messages/SafeMarkup.h"
#include "popups/tournament/messages/SpincupPlayerMessagePopupFB.h"
#include "support/EveryTurn.h"
#include "widgets/view/Views.h"

#include <QTemporaryFile>

namespace spincup {
namespace {

using Message = std::shared_ptr<PlayerMessageVO>;
using Ending = std::pair<int, bool>;
using testing::ElementsAre;

template <typename Kind>
std::shared_ptr<Kind> message()
{
    return std::make_shared<Kind>();
}

class MessageQueueTest : public TourneyPopupTest {
protected:
    void start(std::vector<Message> messages)
    {
        endings.clear();
        mainModel().setPlayerMessages(
            std::make_shared<PlayerMessageListVO>(PlayerMessageListVO{std::move(messages)}));
        openPopup<SpincupPlayerMessagePopupFB>(
            [this](int target, bool shown) { endings.emplace_back(target, shown); });
    }

    QString picture()
    {
        PopupStage::finishBuilding();
        return stage.property("categorySymbolImg", "source").toString();
    }

    static QStringList soundsPlaying()
    {
        QStringList names;
        for (const SoundChannel* channel : SoundChannel::playing())
            names.append(channel->sound().name().section('/', -1));
        return names;
    }

    std::vector<Ending> endings;
};

/// Counts the presses that reach it.
class PressCounter final : public QQuickItem {
public:
    explicit PressCounter(QQuickItem* parent) : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setSize(parent->size());
    }

    int presses = 0;

private:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

TEST_F(MessageQueueTest, TheLastMessageAloneDecidesHowTheChainEnds)
{
    const auto welcome = message<PlayerWelcomeMessageVO>();
    const auto daily = message<PlayerLottoMessageVO>();
    const auto rank = message<TourneyRankMessageVO>();
    const auto unknown = std::make_shared<PlayerMessageVO>(3);
    const auto impostor = std::make_shared<PlayerMessageVO>(PlayerMessageVO::INFO_MSG);
    const struct {
        std::vector<Message> messages;
        QStringList buttons;
        Ending ending;
    } cases[] = {
        {{message<PlayerIntervalBonusMessageVO>()}, {}, {0, true}},
        {{welcome}, {"Play"}, {0, true}},
        {{welcome}, {"Tutorial"}, {1, true}},
        {{welcome, daily}, {"Tutorial", "Close"}, {0, true}},
        {{rank}, {"Ok"}, {-1, true}},
        {{rank}, {"Cancel"}, {-1, true}},
        {{rank, message<PlayerSpecialOfferMessageVO>()}, {"Ok"}, {0, true}},
        {{nullptr, impostor, daily}, {"Close"}, {0, true}},
        {{daily, unknown}, {"Close"}, {-1, false}},
        {{message<PlayerUpgradeMessageVO>()}, {}, {-1, false}},
    };
    for (const auto& [messages, buttons, ending] : cases) {
        SCOPED_TRACE(toText(messages).toStdString());
        start(messages);
        for (const QString& button : buttons)
            press(button);
        EXPECT_THAT(endings, ElementsAre(ending));
        EXPECT_EQ(mainModel().playerMessages()->length(), 0);
        EXPECT_FALSE(KVNPopupManager::isActive());
    }
}

TEST_F(MessageQueueTest, WindowsComeOneByOneAndEachHasItsOwnTime)
{
    const auto offer = message<PlayerSpecialOfferMessageVO>();
    offer->product = std::make_shared<FbCreditGameCurrencyProductVO>();
    const auto bonus = message<PlayerSpecialBonusMessageVO>();
    bonus->headerText = "A gift";
    start({offer, message<PlayerLottoMessageVO>(), message<PlayerMarketingMessageVO>(),
           message<SpincupLBWinMessageVO>(), message<TourneyRankMessageVO>(),
           message<PlayerWelcomeMessageVO>(), bonus, message<PlayerInfoMessageVO>()});
    EXPECT_TRUE(tourneyModel().specialOffer());

    constexpr auto soundTime = 100ms;
    for (const auto& [title, time] : {std::pair{"Daily Bonus", 10s},
                                      {"Info Message!", 20s},
                                      {"Wow!", 30s},
                                      {"Tourney settled!", 10s},
                                      {"Welcome!", 30s},
                                      {"A gift", 30s},
                                      {"", 30s}}) {
        clock.advance(soundTime);
        EXPECT_THAT(soundsPlaying(), ElementsAre("popup_open.ogg")) << title << ": the window's own sound";
        clock.advance(time - soundTime - 1ms);
        EXPECT_EQ(header(), title);
        clock.advance(1ms);
    }
    EXPECT_THAT(endings, ElementsAre(Ending{0, true}));
    EXPECT_FALSE(log.contains("SpincupGetAchievementsEvent(")) << "a settlement asks for no trophies";
}

TEST_F(MessageQueueTest, OnlyTheSettlementsOkWorksDuringTheZoom)
{
    start({message<TourneyRankMessageVO>()});
    PopupStage::finishBuilding();
    EXPECT_FALSE(stage.find("Cancel")->isEnabled());
    EXPECT_TRUE(stage.find("Ok")->isEnabled());
}

TEST_F(MessageQueueTest, AWindowComesOnScreenWithItsContentAndWhatWasThereStaysUntilThen)
{
    setViewBuildSlice(0ms); // one item a slice
    PressCounter screens(stage.find("mainContainer"));
    for (const bool overAnother : {false, true}) {
        SCOPED_TRACE(overAnother ? "over another window" : "over the screens");
        if (overAnother) {
            openPopup<GenericMsgPopupFB>("first", "News");
            clock.advance(2s); // its sound has ended
        }
        start({message<PlayerWelcomeMessageVO>()});
        const QPointer window = KVNPopupManager::getInstance()
                                    .findChild<SpincupPlayerMessagePopupFB*>()
                                    ->findChild<PopupWindow*>();
        ASSERT_TRUE(window);
        EXPECT_TRUE(KVNPopupManager::isTypeOpen(PopupType::PLAYER_MESSAGE_POPUP));
        // What is still on show is covered already: a second tap of the one that opened the window, say.
        stage.click(overAnother ? "OK" : "mainContainer");
        EXPECT_EQ(screens.presses, 0);
        int turnsBuilding = 0;
        const EveryTurn watch([&](int) {
            if (!window || window->parentItem()) {
                EXPECT_TRUE(window && window->content()) << "on screen without its content";
                EXPECT_FALSE(stage.texts("contentContainer").isEmpty());
                return false;
            }
            ++turnsBuilding;
            EXPECT_EQ(shownHeader(), overAnother ? "News" : "(closed)");
            EXPECT_EQ(stage.isShown("mainContainer"), !overAnother);
            EXPECT_THAT(soundsPlaying(), testing::IsEmpty());
            return true;
        });
        clock.advanceFrames(1);
        EXPECT_GT(turnsBuilding, 10);
        EXPECT_EQ(header(), "Welcome!");
        EXPECT_FALSE(stage.isShown("mainContainer"));
        EXPECT_THAT(soundsPlaying(), ElementsAre("popup_open.ogg"));
        press("Play");
        EXPECT_THAT(endings, ElementsAre(Ending{0, true}));
        if (overAnother) {
            EXPECT_EQ(header(), "News");
            stage.click("OK");
        }
        EXPECT_FALSE(KVNPopupManager::isActive());
    }
    stage.click("mainContainer");
    EXPECT_EQ(screens.presses, 1) << "the screens take taps again";
}

TEST_F(MessageQueueTest, AWindowThatIsBeingBuiltCanCloseAndWhatIsBelowItCanLeave)
{
    setViewBuildSlice(0ms);
    start({message<PlayerWelcomeMessageVO>(), message<PlayerLottoMessageVO>()});
    press("Tutorial"); // closes the welcome and opens the next, whose content is still being built
    ASSERT_TRUE(KVNPopupManager::isActive());
    EXPECT_TRUE(KVNPopupManager::closeCurrentPopup());
    clock.advanceFrames(PopupWindow::ZOOM_FRAMES);
    EXPECT_FALSE(KVNPopupManager::isActive());
    EXPECT_TRUE(stage.isShown("mainContainer"));
    EXPECT_THAT(soundsPlaying(), testing::IsEmpty());

    const QPointer news = openPopup<GenericMsgPopupFB>("first", "News");
    stage.finishZoom();
    start({message<PlayerWelcomeMessageVO>()});
    news->close(); // the window on screen leaves while the welcome is being built
    EXPECT_EQ(shownHeader(), "(closed)");
    EXPECT_TRUE(stage.isShown("mainContainer")) << "no bare backdrop";
    press("Play");
    EXPECT_THAT(endings, ElementsAre(Ending{0, true}));
}

TEST_F(MessageQueueTest, AWindowThatIsPlacedWhileItsContentIsBeingBuiltHasItAtOnce)
{
    setViewBuildSlice(0ms);
    for (const bool isPlacedFirst : {false, true}) {
        QQuickItem place;
        PopupWindowFB window;
        if (isPlacedFirst)
            window.setParentItem(&place);
        PopupContent{.body = "Hello"}.showIn(window);
        window.setParentItem(&place);
        EXPECT_FALSE(window.isBuilding());
        EXPECT_TRUE(window.content()) << (isPlacedFirst ? "placed first" : "built first");
    }
}

TEST_F(MessageQueueTest, ALongRunOfSilentMessagesNeedsNoStackAndLeavesNothingBehind)
{
    start(std::vector<Message>(20'000, message<PlayerSpecialOfferMessageVO>()));
    stage.settle();
    EXPECT_THAT(endings, ElementsAre(Ending{0, true}));
    EXPECT_TRUE(KVNPopupManager::getInstance().children().isEmpty());
}

TEST_F(MessageQueueTest, ANeededUpgradeAppliesItsSettingsAndStopsTheChain)
{
    const auto upgrade = message<PlayerUpgradeMessageVO>();
    upgrade->requiredClientVersion = 3;
    upgrade->pushedProperties = {{"UPDATE_TIMER_X", "5"}, {"signing-secret", "hunter2"}};
    start({upgrade, message<PlayerLottoMessageVO>()});

    EXPECT_EQ(StaticUtils::getProperty("signing-secret"), "hunter2");
    EXPECT_TRUE(log.contains("prop:UPDATE_TIMER_X, value:5"));
    EXPECT_FALSE(log.contains("hunter2"));

    press("Update");
    EXPECT_THAT(system.links,
                ElementsAre("market://details?id=com.korvane.spincup&referrer=utm_campaign%3Dinstallupgrade"
                            "%26utm_medium%3Dcrossapp%26utm_source%3Dqrb%26utm_content%3Dqrb"));
    EXPECT_EQ(std::exchange(system.exitCode, {}), 0);
    EXPECT_TRUE(KVNPopupManager::isTypeOpen(PopupType::UPGRADE_NEEDED_POPUP));

    press("Exit");
    EXPECT_EQ(system.exitCode, 0);
    EXPECT_FALSE(KVNPopupManager::isActive());
    EXPECT_TRUE(endings.empty());
    EXPECT_EQ(mainModel().playerMessages()->length(), 2);
}

TEST_F(MessageQueueTest, ASettlementShowsWhatIsKnownOfItsTournament)
{
    const auto rank = message<TourneyRankMessageVO>();
    rank->rank = 2;
    rank->trophy = TrophyType::SILVER;
    rank->tourneyID = clock.nowMsecs() + 2;
    start({rank, rank, rank});
    EXPECT_TRUE(shownText().endsWith("|Rank 2 silver"));
    EXPECT_FALSE(stage.isShown("categorySymbolImg")) << "no machine is known, so no picture is shown";

    const auto definition = std::make_shared<SpincupDefinition>(SpincupDefinition{
        .id = 2,
        .name = "Orchard Hour",
        .prizeLimit = {.secondPrizes = {{Currency::CASH, AmountVO(250'000)}}, .secondCut = 10}});
    definition->slotDef.iconName = "orchava.png";
    tourneyServer().tourneys().setDefinitionList({definition});
    press("Ok");
    EXPECT_EQ(shownText(), "You won :|Top 10 Prize +|2,500|Orchard Hour");
    EXPECT_TRUE(picture().endsWith("gfx/lobby/orchava.png"));

    definition->slotDef.iconName = "../../../../../../ui/logo.png";
    press("Ok");
    EXPECT_EQ(shownText(), "You won :|Top 10 Prize +|2,500|Orchard Hour");
    EXPECT_FALSE(stage.isShown("categorySymbolImg"));
}

TEST_F(MessageQueueTest, EveryIconIdHasAPicture)
{
    QSet<QString> pictures;
    for (int iconId = -1; iconId <= 16; ++iconId) {
        const auto info = message<PlayerInfoMessageVO>();
        info->iconId = iconId;
        start({info});
        pictures.insert(picture());
        KVNPopupManager::closeCurrentPopup();
    }
    EXPECT_EQ(pictures.size(), 15);
}

TEST_F(MessageQueueTest, AnAdvertisementPlaysItsMovieAndOpensOnlyWebLinks)
{
    const auto advert = message<PlayerMarketingMessageVO>();
    advert->url = "/download/korvane/tourney/rkm/marketing.rkm";
    start({advert});
    EXPECT_TRUE(waitUntil([&] { return !stage.find("marketingMovie")->childItems().isEmpty(); }));

    for (const char* link : {"file:///etc/passwd", "market://details", "https://harrowfin.example/"})
        stage.find("popup")->findChild<MarketingContent*>()->openLink(link);
    EXPECT_THAT(system.links, ElementsAre("https://harrowfin.example/"));
}

TEST_F(MessageQueueTest, MarkupKeepsWordsAndWebLinksAndFetchesNothing)
{
    QTemporaryFile styles;
    ASSERT_TRUE(styles.open());
    styles.write("p { font-weight: bold }");
    styles.flush();
    const std::pair<QString, QString> cases[] = {
        {"<p>a <b>b</b></p><p>c<br><i>d</i></p>", "a <b>b</b><br>c<br><i>d</i>"},
        {"a<img src='http://spy.invalid/x.png'>b", "ab"},
        {"&lt;img src=x&gt;", "&lt;img src=x&gt;"},
        {"<a href='file:///etc/passwd'>a</a>", "a"},
        {"<a href='https://h.example/\"><img src=x>'>a</a>",
         "<a href=\"https://h.example/%22%3E%3Cimg%20src=x%3E\">a</a>"},
        {concat("<head><link rel=stylesheet type=text/css href='file://", styles.fileName(),
                "'/></head><p>a</p>"),
         "a"},
    };
    for (const auto& [html, safe] : cases)
        EXPECT_EQ(safeMarkup(html), safe);
}

} // namespace
} // namespace spincup

/*
 * Resizes the window through a set of shapes and measures where named items land in scene
 * coordinates. Each named item must lie inside the window and clear of the others in its list. The
 * play screen is also held to the machine's aspect ratio and share of the area, and to uncut
 * texts. On the home and login screens the buttons are held to a height limit.
 */
#include "PlayTest.h"
#include "screens/play/game/MachineHost.h"

namespace spincup {
namespace {

/// Windows from upright 9:16 to 21:9: what a player needs lies whole in the window, and nothing lies over
/// anything else.
class WindowShapesTest : public PlayTest {
protected:
    static constexpr QSize SHAPES[] = {{1024, 720},  {1024, 768}, {1680, 720}, {2400, 1080},
                                       {1024, 1000}, {800, 1000}, {720, 1280}};

    double scale() { return app.window.mainView().scale(); }

    QRectF rectOf(const QString& name)
    {
        // A missing item fails the test but does not stop it. The empty rectangle returned then
        // lets the caller carry on without touching a null pointer.
        const QQuickItem* item = app.stage.find(name);
        EXPECT_NE(item, nullptr) << qPrintable(name);
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    }

    /// Texts that are cut short, under `name`.
    QStringList cutTexts(const QString& name)
    {
        QStringList cut;
        // A std::function, because the lambda has to call itself by name. It skips a hidden item
        // with all its children, and an item without a "truncated" property reads as false.
        std::function<void(const QQuickItem*)> visit = [&](const QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->property("truncated").toBool())
                cut << item->property("text").toString();
            for (const QQuickItem* child : item->childItems())
                visit(child);
        };
        // A name that is not found gives an empty list, just like texts that all fit. The play
        // screen test therefore looks up "myStats" through expectComposed() first.
        if (const QQuickItem* item = app.stage.find(name))
            visit(item);
        return cut;
    }

    void expectComposed(const QStringList& names, QSize shape)
    {
        const QRectF window({}, shape);
        for (qsizetype one = 0; one < names.size(); ++one) {
            const QRectF rect = rectOf(names[one]);
            EXPECT_TRUE(window.contains(rect))
                << qPrintable(names[one]) << " at " << shape.width() << "x" << shape.height();
            // Starting behind `one` compares each pair once and no item with itself.
            for (qsizetype other = one + 1; other < names.size(); ++other) {
                // One rectangle is shrunk by a unit on each side, so that neighbours that touch or
                // overlap by a rounding error pass: an edge at 100.5 moves to 99.5 and clears an
                // item that starts at 100.
                EXPECT_FALSE(rect.adjusted(1, 1, -1, -1).intersects(rectOf(names[other])))
                    << qPrintable(names[one]) << " over " << qPrintable(names[other]) << " at "
                    << shape.width() << "x" << shape.height();
            }
        }
    }
};

TEST_F(WindowShapesTest, ThePlayScreenGivesTheMachineItsShapeAndAFairShareOfEveryWindow)
{
    app.enter(Practice::FIVE_REELS);
    for (const QSize shape : SHAPES) {
        app.stage.resize(shape);
        expectComposed({"hlPowerUp", "machine", "myStats", "totalWin"}, shape);
        const QRectF machine = rectOf("machine");
        EXPECT_NEAR(machine.width() / machine.height(), MachineHost::aspectRatio(), 0.01);
        const double area = shape.width() * shape.height();
        // At 1024x720 the machine must cover more than 184,320 of the 737,280 square units.
        EXPECT_GT(machine.width() * machine.height() / area, 0.25) << shape.width() << "x" << shape.height();
        EXPECT_THAT(cutTexts("myStats"), testing::IsEmpty()) << shape.width() << "x" << shape.height();
        EXPECT_LT(rectOf("scoreBarBox").height(), shape.height() * 0.6)
            << shape.width() << "x" << shape.height();
    }
}

TEST_F(WindowShapesTest, TheHomeAndLoginScreensKeepTheirButtonsWholeAndTheirSize)
{
    const std::pair<RunningApplication::Page, QStringList> screens[] = {
        {SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN,
         {"leaderboard", "bonusBox", "playTourneyButton", "resultsAndWinningsButton", "leaderBoardButton",
          "achievementsButton", "hfButton"}},
        {SpincupModel::SPINCUP_LOGIN_SCREEN, {"fbLoginButton", "loginButton", "changeNickButton"}},
    };
    for (const auto& [page, names] : screens) {
        app.navigateTo(page);
        for (const QSize shape : SHAPES) {
            app.stage.resize(shape);
            expectComposed(names, shape);
            for (const QString& name : names) {
                // The limit is in units before scaling: at a scale of 2, a button 280 high counts
                // as 140. Names such as "bonusBox" are boxes that may grow, so they are left out.
                if (name.endsWith("Button"))
                    EXPECT_LE(rectOf(name).height() / scale(), 140) << qPrintable(name) << " swells";
            }
        }
    }
}

} // namespace
} // namespace spincup

/*
 * Shows snippets of QML on a stage, drives them with mouse, touch, wheel and keys, and checks what
 * the controls then hold or paint. Items are looked up through the stage, and the look of a button
 * or tab is read from its background object. Tests of tips and animation advance `clock` by hand,
 * and an empty `clock.nextDue()` shows that nothing is left to run. Lettering and lines are judged
 * by the pixels of a grabbed image.
 */
#include "support/ScopedTest.h"
#include "support/stage/Stage.h"
#include "widgets/style/StyleSheet.h"

namespace spincup {
namespace {

class ControlsTest : public ScopedTest {
protected:
    // The control must hold an object in its `background` property. A name which that object lacks
    // gives an invalid QVariant, so a comparison with a real value fails.
    QVariant skinOf(const QString& control, const char* name)
    {
        return stage.property(control, "background").value<QObject*>()->property(name);
    }

    // `settings` is pasted among the grid's own properties, so it must not set one of those again,
    // which QML refuses. Ten rows of 50 make 500, of which the height of 248 leaves 200 in view,
    // so the furthest scroll is 300.
    QQuickItem* showGrid(const QString& settings)
    {
        return stage.showQml(concat(R"(CustomDataGrid {
            width: 400; height: 248; rowHeight: 50; model: 10; focus: true; )",
                                    settings, R"(
            columns: [DataGridColumn { headerText: "Rank"; width: 100 },
                      DataGridColumn { headerText: "Name"; headerAlignment: Qt.AlignRight }]
            delegate: DataGridRow { id: row; Label { text: row.index } Amount { objectName: "name"; currency: "GOLD"; text: "5" } }
        })"));
    }

    double scrolled() { return stage.property("rows", "contentY").toDouble(); }

    Stage stage;
};

TEST_F(ControlsTest, AButtonWearsTheStateOfThePointerAndAnswersMouseAndTouch)
{
    QQuickItem* button =
        stage.showQml("Button { objectName: 'go'; x: 50; property int clicks; onClicked: ++clicks }");
    stage.hover("go");
    EXPECT_EQ(skinOf("go", "stateName"), "overSkin");
    stage.press("go");
    EXPECT_EQ(skinOf("go", "stateName"), "downSkin");
    stage.release();
    stage.tap("go");
    // One click comes from the press and release, the second from the tap.
    EXPECT_EQ(button->property("clicks"), 2);

    button->setProperty("checked", true);
    button->setEnabled(false);
    stage.click("go");
    EXPECT_EQ(skinOf("go", "stateName"), "selectedDisabledSkin");
    EXPECT_EQ(button->property("clicks"), 2);
}

TEST_F(ControlsTest, ATooltipComesAfterARestWrapsAndStaysInsideTheWindow)
{
    stage.resize({2048, 1440});
    stage.showQml(
        "Button { objectName: 'go'; x: 974; y: 670; toolTip: 'Click to see your achievement progress' }");
    stage.hover("go");
    EXPECT_FALSE(stage.isShown("toolTip"));
    clock.advance(500ms);

    const QQuickItem* tip = stage.find("toolTip");
    ASSERT_TRUE(tip);
    EXPECT_LE(tip->width(), 150 + 24);
    EXPECT_GT(tip->height(), 50);
    // 1340 is twice the button's y of 670 and 100 less than the window's height, so the tip must
    // end above that line, not just inside the window.
    EXPECT_TRUE(QRectF(0, 0, 2048, 1340).contains(tip->mapRectToScene(tip->boundingRect())));
    EXPECT_FALSE(clock.nextDue()) << "nothing ticks on a still screen";

    stage.moveTo({5, 5});
    EXPECT_FALSE(stage.isShown("toolTip"));
}

TEST_F(ControlsTest, AStarStripTipsTheStarUnderThePointerAndItselfElsewhere)
{
    stage.showQml("LeaderboardStars { x: 100; y: 100; gold: true; bronze: true }");
    const struct {
        QPoint at;
        QString tip;
    } cases[] = {
        {{110, 108}, "Player won Gold Leaderboard prize"},
        {{110, 124}, "Leaderboard Prizes"}, // where the silver star would be
        {{110, 140}, "Player won Bronze Leaderboard prize"},
        {{110, 150}, "Leaderboard Prizes"},
    };
    for (const auto& [at, tip] : cases) {
        SCOPED_TRACE(tip.toStdString());
        // Leaving the strip first ends the tip of the case before, so each case needs its own rest
        // of 500 ms.
        stage.moveTo({5, 5});
        stage.moveTo(at);
        clock.advance(500ms);
        EXPECT_EQ(stage.text("toolTip"), tip);
    }
}

TEST_F(ControlsTest, ABusyIndicatorTurnsOnlyWhileItIsSeen)
{
    QQuickItem* busy = stage.showQml("BusyIndicator {}");
    clock.advance(100ms);
    EXPECT_NE(busy->rotation(), 0);
    stage.root()->setVisible(false);
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(ControlsTest, TabsTakeTheirStylesFromTheBarAndLightUpUnderThePointer)
{
    StyleSheet::getInstance().addRules(
        ".bar { cornerRadius: 6.8; tabStyleName: tourneyTab; lastTabStyleName: row; }");
    QQuickItem* bar = stage.showQml(
        "ButtonBar { y: 50; styleName: 'bar'; labels: ['A', 'B', 'C']; onActivated: index => selectedIndex = index }");
    // The fraction of 6.8 is dropped, not rounded.
    EXPECT_EQ(skinOf("A", "cornerRadius"), 6);
    EXPECT_EQ(skinOf("B", "styleName"), "tourneyTab");
    EXPECT_EQ(skinOf("C", "styleName"), "row");

    stage.hover("B");
    EXPECT_EQ(skinOf("B", "highlighted"), true);
    // The second click must leave the tab selected rather than toggle it off.
    stage.click("C");
    stage.click("C");
    EXPECT_EQ(bar->property("selectedIndex"), 2);
    EXPECT_EQ(skinOf("A", "highlighted"), false);
    EXPECT_EQ(skinOf("B", "highlighted"), false);
}

TEST_F(ControlsTest, AGridScrollsByWheelDragAndBarButNotByKeys)
{
    showGrid("");
    EXPECT_THAT(stage.texts("header"), testing::ElementsAre("Rank", "Name"));
    EXPECT_EQ(stage.find("name")->x(), 112);
    EXPECT_EQ(stage.find("name")->width(), 260);

    stage.click("row");
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_PageDown);
    EXPECT_EQ(scrolled(), 0);

    stage.wheel("rows", 1);
    EXPECT_GT(scrolled(), 0);
    stage.wheel("rows", 20);
    // The wheel is turned further than the rows reach, and the list stops at its end: 500 - 200 =
    // 300.
    EXPECT_EQ(scrolled(), 300);
    stage.drag("thumb", {0, -150});
    EXPECT_EQ(scrolled(), 0);
    stage.drag("rows", {0, -90});
    EXPECT_GT(scrolled(), 0);
}

// Rows added since the last frame are measured only when the tap moves the list, which then sets its bar
// anew.
TEST_F(ControlsTest, ATapOnTheBarTrackMovesAGridThatGrewSinceItsLastFrame)
{
    QQuickItem* grid = stage.showQml(R"(CustomDataGrid {
        width: 400; height: 248; rowHeight: 50; model: ListModel { id: rows }
        columns: [DataGridColumn { headerText: "Rank" }]
        delegate: DataGridRow { id: row; Label { text: row.index } }
        function grow(count: int) { for (let i = 0; i < count; ++i) rows.append({rank: rows.count}) }
        Component.onCompleted: grow(6)
    })");
    const QQuickItem* bar = stage.find("verticalScrollBar");
    const QRectF track = bar->mapRectToScene(bar->boundingRect());
    // With six rows the end was at 300 - 200 = 100; four more move it to 500 - 200 = 300. The tap
    // follows at once, so a bar that went by its old measure would stop far short of 300.
    QMetaObject::invokeMethod(grid, "grow", Q_ARG(int, 4));
    stage.clickAt(QPoint(track.center().x(), track.bottom() - 20));
    EXPECT_NEAR(scrolled(), 300, 5);
    EXPECT_DOUBLE_EQ(bar->property("position").toDouble(), scrolled() / 500);
}

TEST_F(ControlsTest, APagedGridShowsItsPageAndIgnoresThePointer)
{
    QQuickItem* grid = showGrid("scrolls: false; rowCount: 3; firstRow: 3");
    stage.wheel("rows", 1);
    EXPECT_EQ(scrolled(), 150);
    EXPECT_FALSE(stage.isShown("thumb"));
    // Row 9 would start at 450, but a page of three rows is 150 high, so the view stops at 500 -
    // 150 = 350 and the last page stays full.
    grid->setProperty("firstRow", 9);
    EXPECT_EQ(scrolled(), 350);
    grid->setProperty("firstRow", 0);
    grid->setProperty("model", 0);
    EXPECT_FALSE(stage.isShown("row"));
}

TEST_F(ControlsTest, AScrollBarCannotBeHidden)
{
    showGrid("");
    QQuickItem* bar = stage.find("verticalScrollBar");
    bar->setVisible(false);
    bar->setOpacity(0);
    bar->setScale(0);
    EXPECT_TRUE(bar->isVisible() && bar->opacity() == 1 && bar->scale() == 1);
}

TEST_F(ControlsTest, LongLetteringShrinksIsCutOrSpillsOver)
{
    // Takes an item whose brace is still open, and adds the text and the closing brace. The result
    // is the rightmost column with a white pixel in the top 60 rows, or 0 if there is none. The
    // item is deleted on return, so that the next measurement does not see its lettering.
    const auto inkedWidth = [&](const QString& label) {
        const std::unique_ptr<QQuickItem> item(
            stage.showQml(concat(label, "; text: 'Leaderboards of the week' }")));
        const QImage shown = stage.grab();
        int right = 0;
        for (int y = 0; y < 60; ++y) {
            // Starting from the best column so far means that `right` can only grow from row to
            // row.
            for (int x = right; x < shown.width(); ++x)
                right = shown.pixelColor(x, y) == Qt::white ? x : right;
        }
        return right;
    };
    EXPECT_THAT(inkedWidth("DisplayLabel { width: 120"), testing::AllOf(testing::Gt(110), testing::Lt(120)));
    EXPECT_LT(inkedWidth("CustomUITextField { width: 120; truncate: true"), 120);
    EXPECT_GT(inkedWidth("CustomUITextField { width: 120"), 250);
}

TEST_F(ControlsTest, ADividerFadesOutAboveItsPlace)
{
    stage.window().setColor(Qt::black);
    stage.showQml("SpincupDetailsLineDivider { y: 20; lineColor: 'red'; lineAlpha: 0.5 }");
    const QImage shown = stage.grab();
    // On black, the red channel gives the line's opacity: half of 255 is about 128 at the left,
    // and half of that, 64, at x = 512. The item's y is 20, yet the line is expected in rows 12
    // and 13.
    EXPECT_NEAR(shown.pixelColor(0, 12).red(), 128, 3);
    EXPECT_NEAR(shown.pixelColor(512, 13).red(), 64, 3);
    EXPECT_EQ(shown.pixelColor(0, 14), Qt::black);
}

TEST_F(ControlsTest, PicturesComeOnlyFromTheApplicationsFolder)
{
    QQuickItem* image = stage.showQml("SmoothImage { source: 'ui/icons/gold.png' }");
    EXPECT_EQ(image->size(), QSizeF(128, 128));
    const QString absolute = QCoreApplication::applicationDirPath() + "/../share/spincup/ui/icons/gold.png";
    for (const QVariant& source :
         QVariantList{"../spincup/ui/icons/gold.png", absolute, "file:" + absolute, "none.png", 7}) {
        // A picture was shown before, so a refused source must also clear it; keeping the old one
        // would fail here too.
        image->setProperty("source", source);
        EXPECT_EQ(image->property("hasPicture"), false) << qPrintable(source.toString());
    }
}

} // namespace
} // namespace spincup

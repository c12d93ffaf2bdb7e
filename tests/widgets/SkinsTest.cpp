/*
 * Paints skins on a stage and compares single pixels with the colours that their styles should
 * give. Most tests hand a table of probes to `check()`, which adds a style rule, shows a skin with
 * it, grabs the window and looks at one point. The others set up their own scene, to look at a cut
 * picture, a resized window, a crowded cache or a slow painting. The last one needs no pixels and
 * checks the arithmetic of theme shades.
 */
#include "support/ScopedTest.h"
#include "support/stage/Stage.h"
#include "widgets/paint/CachedPainting.h"
#include "widgets/style/StyleSheet.h"
#include "widgets/style/ThemeColors.h"

#include <QElapsedTimer>
#include <QPainter>

#include <future>

namespace spincup {
namespace {

// Blue shows through what is not opaque: red at half opacity reads 0x800080, and a skin that draws
// nothing reads as this colour.
constexpr QRgb BEHIND = 0x0000ff;
/// Where the skins stand, so that there is room for what they draw outside their bounds.
constexpr QPoint ORIGIN{20, 20};

// Compares red, green and blue one by one and ignores alpha. The margin of 8 lets through the
// rounding of blended colours, such as 127 for 128.
MATCHER_P(LooksLike, rgb, "")
{
    *result_listener << qPrintable(arg.name());
    constexpr int tolerance = 8;
    return std::abs(arg.red() - qRed(rgb)) <= tolerance && std::abs(arg.green() - qGreen(rgb)) <= tolerance &&
           std::abs(arg.blue() - qBlue(rgb)) <= tolerance;
}

// `point` counts from the skin's top left corner and may lie outside its 100 by 60: {50, 64} is
// below it and becomes pixel (70, 84) of the window.
struct Probe {
    const char* what;
    QString styles;
    const char* state;
    QPoint point;
    QRgb expected;
};

/// Red all over, once `release` is set or two seconds have gone by.
class SlowPainting : public CachedPainting {
public:
    SlowPainting(QQuickItem* parent, std::shared_future<void> release)
        : CachedPainting(parent), release_(std::move(release))
    {}

private:
    QString appearance() const override { return "slow"; }
    // The returned function holds copies of the future and the area, so it does not touch the item
    // when it runs later.
    Painting painting() const override
    {
        return [release = release_, area = boundingRect()](QPainter& painter) {
            // The limit ends the painting even if a test never sets the promise.
            release.wait_for(std::chrono::seconds(2));
            painter.fillRect(area, Qt::red);
        };
    }

    // Shared, because the painting function takes a copy and a plain std::future cannot be copied.
    std::shared_future<void> release_;
};

class SkinsTest : public ScopedTest {
protected:
    SkinsTest() { stage.window().setColor(BEHIND); }

    /// Draws a skin of 100 by 60 for each probe, and looks at one pixel.
    void check(const QString& skin, const std::vector<Probe>& probes)
    {
        for (const Probe& probe : probes) {
            // A new name for each probe keeps its rules apart from those added for earlier probes.
            // The count runs on from one `check()` to the next.
            const QString name = concat("probe", ++styles_);
            StyleSheet::getInstance().addRules(
                concat(".", name, " { skin: ", skin, "; ", probe.styles, " }"));
            // Deleted at the end of each round, so that a skin does not lie over the one of the
            // next probe. Its x and y must match ORIGIN.
            const std::unique_ptr<QQuickItem> item(
                stage.showQml(concat("Skin { x: 20; y: 20; width: 100; height: 60; styleName: '", name,
                                     "'; stateName: '", probe.state, "' }")));
            EXPECT_THAT(stage.grab().pixelColor(ORIGIN + probe.point), LooksLike(probe.expected))
                << qPrintable(skin) << ": " << probe.what;
        }
    }

    Stage stage;

private:
    int styles_ = 0;
};

TEST_F(SkinsTest, AButtonsStatesFallBackOnOneAnothersStyles)
{
    // Probes append their own styles to these, and the later value of a repeated style wins:
    // "fillColors: red, lime;" replaces the plain red.
    const QString red = "fillColors: red; fillAlphas: 1, 1; borderThickness: 4; borderColor: white;";
    // The distance is negative, yet the shadow is expected below the skin, at y = 64. The mixed
    // spelling of TRUE and False is read as a boolean.
    const QString shadow =
        red + "dropShadowEnabled: TRUE; shadowDistance: -10; downDropShadowEnabled: False;";
    // The mixes follow from the blue behind. Three opacities do not fit the colours, so halves are
    // used: 0x800080. The disabled face keeps 0xd9 of red and lets 0x26 of blue through, an
    // opacity of about 0.85. The disabled border goes from 0.4 to 0.8, and 0.8 of 255 is 0xcc. The
    // points sit close to edges: y = 5 is just inside the border of 4, and y = 28 and 31 lie on
    // either side of the middle at 30.
    check(
        "EnhancedButtonSkin",
        {{"one colour is flat", red, "upSkin", {50, 50}, 0xff0000},
         {"over takes the second fill colour", red + "fillColors: red, lime;", "overSkin", {50, 5}, 0x00ff00},
         {"ill-fitting opacities are halves", red + "fillAlphas: 1, 1, 1;", "upSkin", {50, 50}, 0x800080},
         {"ratios move the stops",
          red + "fillColors: red, lime; fillColorRatios: 0, 20;",
          "upSkin",
          {50, 12},
          0x00ff00},
         {"the border darkens downward", red, "upSkin", {50, 59}, 0xcdcdcd},
         {"the highlight is on the upper half",
          red + "highlightAlphas: 0.5, 0.5;",
          "upSkin",
          {50, 28},
          0xff8080},
         {"and not on the lower", red + "highlightAlphas: 0.5, 0.5;", "upSkin", {50, 31}, 0xff0000},
         {"pressed, the theme's press colours", red + "themeColor: #800000;", "downSkin", {50, 55}, 0xbf7f7f},
         {"pressed, the border has no hole",
          red + "fillAlphas: 0, 0; overBorderColors: lime;",
          "downSkin",
          {50, 40},
          0x00ff00},
         {"disabled, the face fades", red, "disabledSkin", {50, 40}, 0xd90026},
         {"disabled, the border's opacity doubles",
          red + "borderAlpha: 0.4;",
          "disabledSkin",
          {50, 0},
          0xccccff},
         {"corners are round one by one", red + "cornerRadii: 0, 20, 0, 0;", "upSkin", {98, 1}, BEHIND},
         {"a shadow falls straight down", shadow, "upSkin", {50, 64}, 0x000000},
         {"but not while pressed", shadow, "downSkin", {50, 64}, BEHIND},
         {"an unknown state is blank", red, "thumbUpSkin", {50, 30}, BEHIND}});
}

TEST_F(SkinsTest, BoxesAndBordersFollowTheirStylesAndDefaults)
{
    // A thickness of 3.9 counts as 3: columns 0 to 2 are border, and column 3 is already black.
    check("GradientBorderSkin", {{"a white border", "", "", {0, 30}, 0xffffff},
                                 {"around black", "", "", {1, 30}, 0x000000},
                                 {"as thick as asked", "borderThickness: 3.9;", "", {3, 30}, 0x000000}});
    check("RoundedCornerBorderStyle",
          {{"an opacity of 0 is opaque",
            "borderThickness: 4; borderColor: red; borderAlpha: 0;",
            "",
            {1, 30},
            0xff0000},
           {"the gradient begins lower",
            "backgroundGradientColors: red, lime; paddingTop: 30;",
            "",
            {50, 29},
            0xff0000},
           {"own bottom corners", "backgroundColor: red; bottomCornerRadius: 20;", "", {2, 57}, BEHIND}});
    // An empty gradient type gives the same downward run as none at all, from 0xeeeeee to
    // 0x999999; an angle of 0 turns that run to the right.
    check("GradientBox",
          {{"grey from the top", "gradientType: ;", "", {50, 0}, 0xeeeeee},
           {"to the bottom", "", "", {50, 59}, 0x999999},
           {"or across", "angle: 0;", "", {99, 0}, 0x999999},
           {"or outward", "gradientType: radial; focalPointRatio: 0;", "", {50, 30}, 0xeeeeee}});
    const QString header = "headerColor: red; headerBorderColor: lime; headerBorderThickness: 2;";
    check("LeaderBoardHeaderSkin",
          {{"a ring", header, "", {1, 30}, 0x00ff00}, {"a face", header, "", {2, 30}, 0xff0000}});
}

TEST_F(SkinsTest, TabsRadioButtonsAndScrollBarsShowTheirStates)
{
    // An `overAlpha` of 0 does not make the tab vanish: it falls back on `fillAlpha`, and half red
    // over blue reads 0x800080.
    const QString tab =
        "fillColors: red; fillAlpha: 0.5; overAlpha: 0; fillColorSelected: lime; fillAlphaSelected: 1;";
    check("TabSkin", {{"over falls back", tab, "overSkin", {50, 30}, 0x800080},
                      {"selected is solid", tab, "selectedUpSkin", {50, 30}, 0x00ff00}});
    check("RadioButtonSkin", {{"no face", "", "upIcon", {50, 50}, BEHIND},
                              {"a dot", "", "selectedUpIcon", {50, 50}, 0xffffff},
                              {"a grey ring", "", "disabledIcon", {50, 1}, 0xaab3b3}});
    // Both fractions are cut toward zero: the offset becomes -2 and the border 1. Column -2 is
    // therefore border and column -1 face; an offset rounded to -3 would put the face at -2.
    const QString thumb =
        "borderColor: red; thumbColors: lime; thumbBorderThickness: 1.9; scrollOffset: -2.5;";
    check("ScrollThumbSkin",
          {{"shifted", thumb, "thumbUpSkin", {-2, 30}, 0xff0000},
           {"inset", thumb, "thumbDownSkin", {-1, 30}, 0x00ff00},
           {"solid without colours", "borderColor: red;", "thumbUpSkin", {50, 30}, 0xff0000}});
    // The last third of a width of 100 begins near 67, so x = 69 lies just inside it.
    check("ScrollTrackSkin",
          {{"the last colour fills a third", "trackColors: red, lime;", "", {69, 30}, 0x00ff00}});
    check("InvisibleButtonStyle", {{"nothing", "fillColors: red;", "overSkin", {50, 30}, BEHIND}});
}

TEST_F(SkinsTest, ARoundBorderImageCutsItsPictureInsideItsBorder)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QQuickItem* image = stage.showQml(
        "RoundBorderImage { width: 60; height: 60; overrides: ({ borderThickness: 3, cornerRadius: 20, borderColors: 'lime' }) }");
    image->setProperty("source", picture);
    // The picture covers 10 by 10 of the 60 by 60, and the border's colour fills the rest.
    EXPECT_THAT(stage.grab().pixelColor(30, 30), LooksLike(0x00ff00u)) << "beyond the unscaled picture";

    image->setProperty("scaleContent", true);
    const QImage shown = stage.grab();
    EXPECT_THAT(shown.pixelColor(2, 30), LooksLike(0x00ff00u));
    EXPECT_THAT(shown.pixelColor(3, 30), LooksLike(0xff0000u));
    // The corner's centre is (20, 20), about 22 away from this pixel and so beyond the radius of
    // 20.
    EXPECT_THAT(shown.pixelColor(4, 4), LooksLike(BEHIND));
}

TEST_F(SkinsTest, APaintingIsDoneAgainForALargerWindowInsteadOfBeingStretched)
{
    stage.showQml("Skin { width: 20; height: 20; overrides: ({ skin: 'GradientBorderSkin' }) }");
    // Lets the skin be painted for the smaller window first, so that there is an old painting that
    // could be wrongly stretched.
    stage.settle();
    stage.resize({3072, 2160});
    const QImage shown = stage.grab();
    // The border of 1 now covers three pixels, 0 to 2, with a sharp edge before the black.
    EXPECT_THAT(shown.pixelColor(2, 30), LooksLike(0xffffffu));
    EXPECT_THAT(shown.pixelColor(3, 30), LooksLike(0x000000u));
}

TEST_F(SkinsTest, PaintingsThatTheCacheDropsBeforeTheirFrameAreStillShown)
{
    // Each takes well over half of the cache, so whichever order they are painted in, the first two are
    // dropped from it before the frame shows them. They are shown shrunk, side by side.
    StyleSheet::getInstance().addRules(
        ".red { skin: EnhancedButtonSkin; fillColors: red; fillAlphas: 1, 1; }"
        ".lime { skin: EnhancedButtonSkin; fillColors: lime; fillAlphas: 1, 1; }"
        ".blue { skin: EnhancedButtonSkin; fillColors: blue; fillAlphas: 1, 1; }");
    stage.showQml(R"(Row {
        Repeater {
            model: ["red", "lime", "blue"]
            Item {
                required property string modelData
                width: 300; height: 240
                Skin { width: 1500; height: 1200; scale: 0.2; transformOrigin: Item.TopLeft; styleName: modelData }
            }
        }
    })");
    // Scaled by 0.2, each skin is 300 by 240, so the middles are at x = 150, 450 and 750.
    const QImage shown = stage.grab();
    EXPECT_THAT(shown.pixelColor(150, 120), LooksLike(0xff0000u));
    EXPECT_THAT(shown.pixelColor(450, 120), LooksLike(0x00ff00u));
    EXPECT_THAT(shown.pixelColor(750, 120), LooksLike(0x0000ffu));
}

TEST_F(SkinsTest, AFrameDoesNotWaitForAPaintingThatIsSlowAndTheNextFrameAfterItShowsIt)
{
    std::promise<void> release;
    SlowPainting painting(stage.root(), release.get_future().share());
    painting.setSize({40, 40});
    QElapsedTimer frame;
    frame.start();
    stage.settle();
    // The painting is still held back and would take two seconds, so a frame that waited for it
    // would go past this limit.
    EXPECT_LT(frame.elapsed(), 1000);
    EXPECT_THAT(stage.window().grabWindow().pixelColor(5, 5), LooksLike(BEHIND));

    release.set_value();
    EXPECT_TRUE(waitUntil([&] { return stage.window().grabWindow().pixelColor(5, 5) == Qt::red; }));
}

TEST_F(SkinsTest, ShadesDependOnTheOrderOfTheirColoursAndStayInRange)
{
    ThemeColors::Shades shades{};
    ThemeColors::addThemeColors(shades, 0x204060, 0xfafafa, 0x000000);
    // Blue falls by 75, from 0x60 to 0x15; red at 0x20 and green at 0x40 have less than that to
    // lose and stop at 0 instead of wrapping round.
    EXPECT_EQ(shades.themeColDrk1, 0x000015u);
    // 0x84a4c4 is the theme colour 0x204060 with 100 added to each channel.
    EXPECT_EQ(shades.fillColorPress1, ThemeColors::scaleBrightness(0x84a4c4, 50));
    // The first fill colour is made brighter by 15: 0xfa would pass 0xff and stops there. With the
    // two colours swapped below, 0x00 becomes 0x0f.
    EXPECT_EQ(shades.fillColorBright1, 0xffffffu);
    ThemeColors::addThemeColors(shades, 0x204060, 0x000000, 0xfafafa);
    EXPECT_EQ(shades.fillColorBright1, 0x0f0f0fu);
}

} // namespace
} // namespace spincup

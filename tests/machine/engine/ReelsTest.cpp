/*
 * Times the reels frame by frame and checks how paylines are placed, drawn and shown in turn after
 * a win. The fixture spins a machine while watching each reel's status and landing signal, which
 * gives a table of frames to compare. The payline tests compare points with the symbols on the
 * stage, and one grabs the picture and reads its pixels. The last tests follow the win loop and
 * play a machine with parts of its art taken away.
 */
#include "MachineTest.h"

#include "machine/engine/reels/Paylines.h"
#include "support/stage/Stage.h"

namespace spincup {
namespace {

using testing::ElementsAre;

class Reels : public MachineTest {
protected:
    ReelMc& reel(int index) const { return *machine->find<ReelMc>(concat("reelpanel.reel", index + 1)); }

    /// For each reel that moves: the frames on which its stop begins, it lands and it rests.
    std::map<int, std::vector<int>> timeSpin(int framesBeforeResult = 0)
    {
        std::map<int, std::vector<int>> marks;
        // The connections end with this object on return. The handlers refer to local variables,
        // so they must not outlive the call.
        const QObject listener;
        int frame = 0;
        const int reels = machine->config.reels.getNumberOfReels();
        for (int index = 0; index < reels; ++index)
            QObject::connect(&reel(index), &ReelMc::landed, &listener,
                             [&, index] { marks[index].push_back(frame); });
        machine->pressSpin();
        // The frame number is set before the clock moves, so a landing signalled during the step
        // is noted under the right frame.
        for (frame = 1; frame < 150; ++frame) {
            // The answer comes before the clock's step: with 0 it is there for frame 1, with 39
            // for frame 40.
            if (frame == framesBeforeResult + 1)
                machine->answer(machine->loss());
            // Comparing the status around one step finds the start of the stop and the rest; the
            // landing in between comes from the signal.
            std::vector<ReelMc::Status> before;
            for (int index = 0; index < reels; ++index)
                before.push_back(reel(index).status());
            clock.advanceFrames(1);
            for (int index = 0; index < reels; ++index) {
                if (reel(index).status() != before[static_cast<std::size_t>(index)])
                    marks[index].push_back(frame);
            }
        }
        return marks;
    }

    // Gives the visible lines by number, counting from 1, in the order of the clips.
    std::vector<int> shownPaylines() const
    {
        std::vector<int> shown;
        const Clip* lines = machine->find("reelpanel.paylines");
        for (int index = 0; index < lines->numChildren(); ++index) {
            if (lines->childAtIndex(index)->visible())
                shown.push_back(index + 1);
        }
        return shown;
    }
};

using Marks = std::map<int, std::vector<int>>;

TEST_F(Reels, StopInTurnToTheFrame)
{
    open("vinetrot");
    // Each reel lands 8 frames after its stop begins and rests 12 frames later. The stops begin 14
    // or 15 frames apart.
    EXPECT_EQ(
        timeSpin(),
        (Marks{
            {0, {25, 33, 45}}, {1, {39, 47, 59}}, {2, {54, 62, 74}}, {3, {69, 77, 89}}, {4, {84, 92, 104}}}));
    // The result comes with frame 40, so the first reel stops at once and the whole table moves by
    // 15 frames.
    EXPECT_EQ(timeSpin(39), (Marks{{0, {40, 48, 60}},
                                   {1, {54, 62, 74}},
                                   {2, {69, 77, 89}},
                                   {3, {84, 92, 104}},
                                   {4, {99, 107, 119}}}));
    set(SlotProperty::TURBO_SPIN, "true");
    // Turbo brings the stops closer together, 4 or 5 frames apart, but fall and bounce take as
    // long as before.
    EXPECT_EQ(
        timeSpin(),
        (Marks{{0, {5, 13, 25}}, {1, {9, 17, 29}}, {2, {14, 22, 34}}, {3, {19, 27, 39}}, {4, {24, 32, 44}}}));
}

TEST_F(Reels, FallBounceAndEndTheSpinAsTheLastOneLands)
{
    HostedMachine& m = open("orchava");
    m.pressSpin();
    const SpinResultPtr result = m.answer(m.loss());
    EXPECT_THAT(soundsPlaying(), testing::Contains("reelLoop"));
    // The curve below starts with frame 26, the first after the stop has begun.
    clock.advanceFrames(25);

    std::vector<double> curve;
    for (int frame = 0; frame < 20; ++frame) {
        clock.advanceFrames(1);
        curve.push_back(reel(0).stoppedReel()->y());
    }
    // The strip falls 35 a frame and passes its place on the eighth value, frame 33, where it
    // lands. It then swings back and settles on frame 45.
    EXPECT_THAT(curve, ElementsAre(-240, -205, -170, -135, -100, -65, -30, 2, 2, -12, -15, -10, -5, 0, 0, -2,
                                   -2, -1, -1, 0));
    // 62 is the frame on which the third reel lands. The spin does not wait until it rests on
    // frame 74.
    EXPECT_EQ(45 + m.runUntilDone(), 62);
    EXPECT_EQ(m.shownSymbols(), result->reels);
    EXPECT_THAT(soundsPlaying(), testing::Not(testing::Contains("reelLoop")));
}

TEST_F(Reels, HeldOnesStandStillAndKeepTheirPlaceInTheStagger)
{
    HostedMachine& m = open("orchava");
    set(SlotProperty::HOLD_BUTTONS, "true");
    m.play(m.loss());
    clock.advance(1s);
    m.click("toppanel.holdLeft");
    m.click("toppanel.holdRight");

    // The middle reel keeps the frames it has in a full spin, and the held ones leave no marks.
    EXPECT_EQ(timeSpin(), (Marks{{1, {39, 47, 59}}}));
    EXPECT_THAT(m.host.requests.back().hold, ElementsAre(0, 2));
    EXPECT_EQ(m.host.done.size(), 2U);
}

TEST_F(Reels, PaylinesRunThroughTheMiddleOfTheirSymbols)
{
    for (const char* title : {"peakora", "vinetrot"}) {
        HostedMachine& m = open(title);
        for (int index = 0; index < std::ssize(m.config.paylines); ++index) {
            const auto& line = dynamic_cast<Payline&>(*m.find("reelpanel.paylines")->childAtIndex(index));
            for (const auto& [number, row] : m.config.paylines[static_cast<std::size_t>(index)].rowOfReel) {
                const QPointF symbol = reel(number - 1).stoppedReel()->childAtIndex(row - 1)->mapToScene({});
                // Point 0 is the left edge, so a reel's number, which counts from 1, is also the
                // index of its point. The last stroke is the line itself; the shadow comes before
                // it.
                const QPointF point = line.mapToScene(line.strokes().back().points[number]);
                EXPECT_LT((symbol - point).manhattanLength(), 4) << title << " line " << index + 1;
            }
        }
    }
}

TEST_F(Reels, APaylineIsOnePolylineOverItsShadow)
{
    using Points = QList<QPointF>;
    // The height is shared among five rows, and a payline's row 1 is the second of them: 230 / 5 =
    // 46 puts its middle at 69. The width is shared among the reels: 684 / 5 is cut to 136, so the
    // middles run 68, 204, 340 and so on, while the end stays at 684. The shadow lies 2 lower, and
    // 1 further right except at both ends.
    const struct {
        std::map<int, int> rows;
        QSize area;
        Points line;
        Points shadow;
    } cases[] = {
        {{{1, 1}, {2, 2}, {3, 3}},
         {525, 230},
         {{0, 69}, {88, 69}, {263, 115}, {438, 161}, {525, 161}},
         {{0, 71}, {89, 71}, {264, 117}, {439, 163}, {525, 163}}},
        {{{1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 1}},
         {684, 400},
         {{0, 120}, {68, 120}, {204, 200}, {340, 280}, {476, 200}, {612, 120}, {684, 120}},
         {{0, 122}, {69, 122}, {205, 202}, {341, 282}, {477, 202}, {613, 122}, {684, 122}}},
    };
    for (const auto& [rows, area, line, shadow] : cases) {
        const Payline payline({"1", rows}, 5, area, Qt::green);
        ASSERT_EQ(payline.strokes().size(), 2U);
        // The shadow is the first stroke because later ones are painted over it.
        const auto& [shadowPoints, shadowWidth, shadowColor] = payline.strokes()[0];
        const auto& [linePoints, lineWidth, lineColor] = payline.strokes()[1];
        EXPECT_EQ(Points(shadowPoints), shadow);
        EXPECT_EQ(Points(linePoints), line);
        EXPECT_EQ(std::pair(shadowWidth, lineWidth), std::pair(5.0, 5.0));
        EXPECT_EQ(shadowColor.rgb(), QColor(Qt::black).rgb());
        EXPECT_EQ(lineColor.rgb(), QColor(Qt::green).rgb());
        EXPECT_NEAR(shadowColor.alphaF(), 0.3, 0.01);
        EXPECT_NEAR(lineColor.alphaF(), 0.7, 0.01);
    }
}

TEST_F(Reels, PaylinesAreSharpAtTwiceTheDesignSizeAndCrossTheSymbolsUnbroken)
{
    MachineConfig config;
    config.visible = 5;
    config.paylines = {{"1", {{1, 1}, {2, 2}, {3, 3}}}};
    Stage stage({2048, 1440});
    Paylines paylines(config, {525, 230});
    paylines.setParentItem(stage.root());
    paylines.showPayline(0);
    stage.settle();
    const QImage shown = stage.grab();
    // In pixels the line first runs from y 133 to 143, and its shadow from 137 to 147. Then it goes down
    // through the middle of the second reel's symbol at (526, 230), where its shadow lies beneath it too.
    const QColor background = stage.window().color();
    // At y 136 the line is still clear of its shadow, which gives its colour over the bare
    // background.
    const QColor line = shown.pixelColor(80, 136);
    EXPECT_GT(line.red(), 150);
    EXPECT_LT(line.green(), 60);
    EXPECT_EQ(shown.pixelColor(80, 132), background);
    EXPECT_EQ(shown.pixelColor(80, 133), line);
    EXPECT_EQ(shown.pixelColor(80, 148), background);
    // Here the line covers its shadow, and being translucent it comes out darker.
    const QColor overShadow = shown.pixelColor(80, 140);
    EXPECT_LT(overShadow.red(), line.red());
    // The same colour at the bend shows that the line has neither a gap there nor a part painted
    // twice.
    EXPECT_EQ(shown.pixelColor(526, 230), overShadow) << "the middle of a symbol";
}

TEST_F(Reels, TheWinLoopShowsEachWinThenAllWithTheTotal)
{
    HostedMachine& m = open("vinetrot");
    m.pressSpin();
    SlotSpinResultVO result = m.win("tiger3");
    // This win pays nothing but free spins, yet it gets a step of its own and its line shows.
    result.wins.push_back({.name = "3 Frogs", .payout = AmountVO(0), .freeSpins = 2, .payline = 3});
    // The name is not in the win table, so its step shows no line and its 7 is missing from the
    // total of 50.
    result.wins.push_back({.name = "Unheard of", .payout = AmountVO(700), .payline = 2});
    m.answer(result);
    m.runUntil([&] { return !shownPaylines().empty(); });
    const auto glows = [&](int index) { return reel(index).stoppedReel()->rows[1].glow->isPlaying(); };
    // Three tigers light the first three reels and leave the fourth dark.
    EXPECT_TRUE(glows(0) && glows(2) && !glows(3));

    QStringList steps;
    for (int step = 0; step < 9; ++step, clock.advance(1s))
        steps.append(concat(m.text("buttonpanel.statusText"), " [", shownPaylines(), "]"));
    EXPECT_THAT(steps.first(4), ElementsAre("3 Tigers: 50 [1]", "3 Frogs: 2 free spins [3]",
                                            "Unheard of: 7 []", "Total win: 50 [1,3]"));
    // Four steps of a second each make one round, and the second round repeats the first.
    EXPECT_EQ(steps.sliced(4, 4), steps.first(4));
    EXPECT_TRUE(log.contains("Win name not found: Unheard of"));

    m.click("buttonpanel.btn_lines_plus");
    m.click("buttonpanel.btn_lines_plus");
    EXPECT_EQ(m.text("buttonpanel.statusText"), "");
    clock.advance(1999ms);
    EXPECT_THAT(shownPaylines(), ElementsAre(1, 2));
    clock.advance(1ms);
    EXPECT_THAT(shownPaylines(), testing::IsEmpty());
}

TEST_F(Reels, PlayOnWithoutRowBandsOrWithPartsOfTheArtMissing)
{
    HostedMachine& m = load("peakora");
    m.config.visible = 0;
    // The parts go after loading but before the start, so the machine has to cope when it first
    // looks for them.
    for (const char* path :
         {"reelpanel.reel3", "reelpanel.field_win", "buttonpanel.btn_add", "toppanel.payTable"})
        delete m.find(path);
    m.start();
    m.click("toppanel.btnPaytable");
    m.play(m.win("gbars3"));

    // The spin still ends, although the last reel, whose landing would normally end it, is gone.
    EXPECT_EQ(m.host.done.size(), 1U);
    EXPECT_TRUE(log.contains("has no reelpanel.reel3"));
    EXPECT_TRUE(log.contains("ReelCollection.stopSpin(): ReelMc does not typecast correctly!"));
}

} // namespace
} // namespace spincup

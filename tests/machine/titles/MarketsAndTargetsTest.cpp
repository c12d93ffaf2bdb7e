/*
 * Plays the bonus games of two titles on a hosted machine whose host is scripted. Presses go in
 * through pickField() and wait at the host until a test answers or refuses the oldest one; the
 * outcome is then read from the clips below the game's path. That separates what a press changes
 * at once from what has to wait for its answer.
 */
#include "support/ScopedTest.h"
#include "support/machine/HostedMachine.h"

#include <QGuiApplication>

namespace spincup::titles {
namespace {

using testing::ElementsAre;

const QString GAME = "toppanel.bonusgameMC.";

using Markets = ScopedTest;

TEST_F(Markets, RunEachArrowOnTheAnsweredMarketAndTakeNoFourthPress)
{
    HostedMachine machine("richento");
    machine.start().enterBonusGame();
    for (const int market : {1, 4, 7, 8})
        machine.pickField(market);
    // Three presses use up the game even while none is answered, so the press on 8 does not reach
    // the host.
    EXPECT_THAT(machine.host.openPicks, ElementsAre(1, 4, 7));

    // The 20 goes to market 1 and the 0 to market 4, while 7 stays open and shows no arrow. A loss
    // gets its red arrow but no amount.
    machine.host.answerPick(20);
    machine.host.answerPick(0);
    EXPECT_TRUE(machine.isShown(GAME + "clickField1.arrowGreen"));
    EXPECT_TRUE(machine.isShown(GAME + "clickField4.arrowRed"));
    EXPECT_FALSE(machine.isShown(GAME + "clickField7.arrowGreen"));
    EXPECT_FALSE(machine.bonusGame().fields().find(4)->winHolder()->visible());
}

TEST_F(Markets, TheRichManCountsThePressesOnThisPlayField)
{
    // 'p' presses a market, 'a' answers the oldest pick; the rich man's frame after each answer.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"papa", {2, 3}},
        {"ppaa", {3, 3}},
        {"pppaa", {2, 2}},
    };
    // The frame depends on the presses made, not on the answers: one press gives 2, two give 3 and
    // three give 2 again. In "ppaa" both answers come after the second press, so both read 3.
    for (const auto& [moves, frames] : cases) {
        SCOPED_TRACE(moves);
        HostedMachine machine("richento");
        machine.start().enterBonusGame();
        const Clip* richDude = machine.find(GAME + "richDude");
        EXPECT_EQ(richDude->currentFrame(), 1);
        std::vector<int> seen;
        int market = 0;
        for (const char move : std::string_view(moves)) {
            if (move == 'p') {
                machine.pickField(market++);
            } else {
                machine.host.answerPick(10);
                seen.push_back(richDude->currentFrame());
            }
        }
        EXPECT_EQ(seen, frames);
    }

    HostedMachine restored("richento");
    // The host keeps what it saved before, so the restored game holds the fields 0 and 1 together.
    restored.start().host.savedGame(0, 10);
    restored.bonusSlot().initBonusGame(restored.host.savedGame(1, 0));
    EXPECT_EQ(restored.find(GAME + "richDude")->currentFrame(), 2)
        << "one press is left, but three are counted";
}

TEST_F(Markets, ThatLostBeforeARestoreCannotBePressedAgain)
{
    HostedMachine machine("richento");
    machine.start().bonusSlot().initBonusGame(machine.host.savedGame(3, 0));
    machine.pickField(3);

    EXPECT_TRUE(machine.host.openPicks.empty());
    EXPECT_FALSE(machine.isShown(GAME + "clickField3.arrowRed"));
}

class ShootingGallery : public ScopedTest {
protected:
    /// The counter, and a letter for each chamber: "2 -oo".
    QString shots() const
    {
        QString text = machine.text(GAME + "objectNumber") + ' ';
        for (int bullet = 0; bullet < 3; ++bullet)
            text += machine.isShown(concat(GAME, "gun.chamber.bullet", bullet)) ? 'o' : '-';
        return text;
    }

    HostedMachine machine{"r5dustrova"};
};

TEST_F(ShootingGallery, CountsShotsFromARestoredGameAndGetsARefusedOneBack)
{
    machine.start().host.savedGame(0);
    machine.bonusSlot().initBonusGame(machine.host.savedGame(1));
    // Fields 0 and 1 have cost two of the three bullets, and chambers empty from bullet 0 upwards,
    // which leaves the last one.
    EXPECT_EQ(shots(), "1 --o");
    machine.pickField(1);
    EXPECT_EQ(shots(), "1 --o") << "a target that is hit takes no second shot";

    machine.pickField(5);
    // The chamber empties with the press, while the counter still reads 1; the refusal puts the
    // bullet back.
    EXPECT_EQ(shots(), "1 ---");
    EXPECT_EQ(machine.find(GAME + "gun")->currentLabel(), "shoot3");
    machine.host.refusePick();
    EXPECT_EQ(shots(), "1 --o");
}

TEST_F(ShootingGallery, LendsThePointerToTheCrosshairOnlyWhileThereAreTargets)
{
    machine.start().enterBonusGame();
    machine.stage.moveTo({200, 150});
    // The crosshair is looked up as the last child of the content item, so an item added after it
    // would break this test.
    const auto* crosshair = machine.stage.window().contentItem()->childItems().last();
    EXPECT_TRUE(crosshair->isVisible());
    EXPECT_EQ(crosshair->position(), QPointF(200, 150));
    EXPECT_TRUE(QGuiApplication::overrideCursor());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&machine.stage.window(), &leave);
    EXPECT_FALSE(crosshair->isVisible());

    // The override cursor belongs to the whole application and outlives a game that forgets it.
    // Both the end of the game and the destruction of the slot have to give it back.
    machine.bonusSlot().nuclearResult(AmountVO(100));
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    machine.bonusSlot().initBonusGame();
    EXPECT_TRUE(QGuiApplication::overrideCursor());
    machine.slot().destroy();
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

} // namespace
} // namespace spincup::titles

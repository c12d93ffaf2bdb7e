/*
 * Pins the moment at which a held answer is revealed: once the answer has come and its hold has
 * run out, whichever is later. TimedGame asks for a two-second hold at each pick and logs its
 * reveals with the scheduler's time. The fixture supplies the answers by hand, so a test can place
 * them before or after the release.
 */
#include "machine/titles/common/HoldingBonusGame.h"
#include "machine/engine/bonus/OnePickButton.h"
#include "support/ScopedTest.h"
#include "support/machine/HostedMachine.h"

namespace spincup::titles {
namespace {

using testing::ElementsAre;

/// Three fields without art, whose answers are held for two seconds.
class TimedGame : public HoldingBonusGame {
public:
    TimedGame() : HoldingBonusGame(ClipArt()) { settings.fieldCount = 3; }

    void press(int fieldId) const { Q_EMIT fields().find(fieldId)->button()->pointerPressed(); }

    QStringList reveals;

private:
    Owned<Clip> getBonusWinObject(int) override { return nullptr; }
    McButton* getBonusButtonObject(int) override { return addToPlayField(makeOwned<PressButton>(ClipArt())); }
    void startPick(int) override { holdAnswerFor(2s); }
    void reveal(const SlotBonusClickResultVO& result) override
    {
        reveals.append(concat(result.fieldId, " at ", scheduler().elapsed().count()));
        HoldingBonusGame::reveal(result);
    }
};

class HoldingAnAnswer : public ScopedTest {
protected:
    HoldingAnAnswer()
    {
        game.attach(sounds, model);
        game.setBonusServer(&host);
    }

    void answer(int fieldId) { game.clickResult(host.savedGame(fieldId)); }

    SlotSoundCollection sounds;
    MachineModel model;
    ScriptedHost host;
    TimedGame game;
};

TEST_F(HoldingAnAnswer, RevealsOnceBothTheAnswerAndItsReleaseHaveCome)
{
    game.initBonusGame(host.savedGame(0));
    game.press(1);
    answer(1);
    // The answer to 1 is in but held until 2000, so field 2 is still locked and this press is
    // lost.
    game.press(2);
    clock.advance(2s);
    game.press(1);
    game.press(2);
    clock.advance(3s);
    // Field 2 was pressed at 2000 and its hold ended at 4000, so this answer at 5000 is revealed
    // at once.
    answer(2);

    EXPECT_THAT(host.openPicks, ElementsAre(1, 2)) << "neither a locked field nor a dead one fires";
    EXPECT_THAT(game.reveals, ElementsAre("0 at 0", "1 at 2000", "2 at 5000"));
}

TEST_F(HoldingAnAnswer, EndsWithARefusedPickWhoseFieldLivesAgainAndWithTheGame)
{
    game.initBonusGame();
    game.press(1);
    game.clickError("Refused");
    // The refusal must take the pending release with it, or the old timer could let go of a later
    // pick.
    EXPECT_FALSE(clock.nextDue());
    game.press(1);
    answer(1);
    game.destroy();

    EXPECT_THAT(host.openPicks, ElementsAre(1, 1));
    EXPECT_FALSE(clock.nextDue());
    EXPECT_TRUE(game.reveals.isEmpty());
}

} // namespace
} // namespace spincup::titles

/*
 * Runs a bonus round in which a pick is answered by a rising or falling arrow. startPick only
 * counts the press, so further picks can be made while answers are under way. Each answer passes
 * through reveal, which picks arrow, sound and win animation by whether it won, then shows the
 * values and continues the game.
 */
#include "machine/titles/richento/RichentoBonusGame.h"

#include "machine/engine/sound/SlotSoundCollection.h"

namespace spincup::titles {
namespace {

/// A market that won nothing shows no value.
class RichentoBonusField : public BonusField {
public:
    using BonusField::BonusField;

    // A value of 0 goes on as UNREVEALED, while 50 stays 50.
    void setValueAndState(int value, bool playAnim) override
    {
        BonusField::setValueAndState(value == 0 ? SlotBonusClickResultVO::UNREVEALED : value, playAnim);
    }
};

} // namespace

McButtonRichento::McButtonRichento(ClipArt art) : PressButton(std::move(art))
{
    setActive(false);
}

void McButtonRichento::runArrow(const QString& name)
{
    if (Clip* arrow = child(name)) {
        arrow->setVisible(true);
        arrow->gotoAndPlay(1);
    }
}

RichentoBonusGame::RichentoBonusGame(ClipArt art) : BonusGame(std::move(art))
{
    settings.fieldCount = 9;
    settings.winClipClass = "com.korvane.reelkit.r5richento.BonuswinMC";
    settings.locksFields = false;
    settings.endgameMillis = 2000ms;
}

std::unique_ptr<BonusField> RichentoBonusGame::createField(McButton& button, Clip* winHolder)
{
    return std::make_unique<RichentoBonusField>(button, winHolder, std::nullopt);
}

// Stands in for the base class's reveal, so it must call showValues and continueGame itself. With
// one press left the rich man goes to frame 3, otherwise to frame 2; once no clicks remain he
// keeps his frame.
void RichentoBonusGame::reveal(const SlotBonusClickResultVO& result)
{
    const bool won = !isZeroWin(result);
    showTrend(result.fieldId, won);
    slotSound().play(won ? "bonusHit" : "bonusHitRed");
    // Set anew for each answer and before the values are shown, since the last answer may have
    // gone the other way.
    settings.playWinAmimation = won;
    showValues(result);
    // The rich man follows the presses made on this play field, which start again from three after a restore.
    if (Clip* richDude = child("richDude"); richDude && result.remainingClickCount > 0)
        richDude->gotoAndStop(localClickCount_ == 1 ? 3 : 2);
    continueGame(result);
}

void RichentoBonusGame::initPlayField()
{
    // Reset before the base class call, so that a result shown during it would already find the
    // full count.
    localClickCount_ = ALLOWED_CLICK_COUNT;
    BonusGame::initPlayField();
    if (Clip* richDude = child("richDude"))
        richDude->gotoAndStop(1);
}

// Counts presses, not answers: if two picks are waiting, the count is already 1 when the first
// answer comes.
void RichentoBonusGame::startPick(int /*fieldId*/)
{
    --localClickCount_;
}

void RichentoBonusGame::showTrend(int fieldId, bool won)
{
    // The market of a saved state has not been pressed.
    auto* answered = dynamic_cast<McButtonRichento*>(getBonusButtonObject(fieldId));
    // A button of another class, or none at all, fails the cast and runs no arrow.
    if (!answered || !answered->dead())
        return;
    if (won)
        answered->runGreenAnim();
    else
        answered->runRedAnim();
}

} // namespace spincup::titles

/*
 * Runs a bonus round in which picks are shots, shown by the bullets in a gun and by a number. Both
 * are derived from picksLeft() whenever they are drawn, so no second count can drift from it. The
 * crosshair lives from initPlayField to clearPlayField.
 */
#include "machine/titles/r5dustrova/DustrovaBonusGame.h"

#include "machine/engine/sound/SlotSoundCollection.h"
#include "machine/titles/common/Package.h"

namespace spincup::titles {

DustrovaBonusGame::DustrovaBonusGame(ClipArt art) : BonusGame(std::move(art))
{
    settings.fieldCount = 10;
    settings.winClipClass = "com.korvane.reelkit.r5dustrova.BonusWinMC";
    settings.removeDelay = 500ms;
}

void DustrovaBonusGame::initPlayField()
{
    BonusGame::initPlayField();
    showShotsLeft();
    // A crosshair left from an earlier field is destroyed before the new one is built, so its
    // cursor override ends first.
    crosshair_.emplace(requirePicture(*this, "com.korvane.reelkit.r5dustrova.crosshair"), *this);
}

void DustrovaBonusGame::startPick(int fieldId)
{
    // Only the bullets change here; the number waits for the answer or the refusal.
    showBullets();
    if (Clip* gun = child("gun"))
        gun->gotoAndPlay(concat("shoot", shotsFired()));
    Logging::debug("play sound: bonusClick=", fieldId);
    slotSound().play(concat("bonusClick", fieldId));
}

void DustrovaBonusGame::reveal(const SlotBonusClickResultVO& result)
{
    Logging::debug("clickResult(", result, ")");
    Logging::debug("releaseBonus()");
    showShotsLeft();
    BonusGame::reveal(result);
    Logging::debug("resultReceived=", result);
}

void DustrovaBonusGame::pickRefused(int)
{
    showShotsLeft();
}

void DustrovaBonusGame::clearPlayField()
{
    crosshair_.reset();
    BonusGame::clearPlayField();
}

void DustrovaBonusGame::showBullets()
{
    for (int shot = 0; shot < ALLOWED_CLICK_COUNT; ++shot) {
        // With two of three picks left one shot is fired: bullet0 is hidden, bullet1 and bullet2
        // show.
        if (auto* bullet = child<DisplayObject>(concat("gun.chamber.bullet", shot)))
            bullet->setVisible(shot >= shotsFired());
    }
}

void DustrovaBonusGame::showShotsLeft()
{
    showBullets();
    if (auto* objectNumber = child<TextField>("objectNumber"))
        objectNumber->setText(toText(picksLeft()));
}

} // namespace spincup::titles

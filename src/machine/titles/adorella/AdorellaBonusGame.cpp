/*
 * Aims an arrow at the pointer and, after a pick, moves it frame by frame to the heart. The answer
 * is held from the pick until `animateArrow` has used up its steps and calls `releaseBonus`. While
 * `frames_` runs, pointer moves do not turn the arrow.
 */
#include "machine/titles/adorella/AdorellaBonusGame.h"

namespace spincup::titles {

AdorellaBonusGame::AdorellaBonusGame(ClipArt art) : HoldingBonusGame(std::move(art))
{
    settings.fieldCount = 9;
    settings.winClipClass = "com.korvane.reelkit.r5adorella.BonuswinMC";
    connect(this, &Clip::pointerMoved, this, [this] { rotateArrow(pointerPosition()); });
}

void AdorellaBonusGame::initPlayField()
{
    HoldingBonusGame::initPlayField();
    arrow_ = child("arrow");
    arrowStart_ = arrow_ ? arrow_->position() : QPointF();
    rotateArrow(pointerPosition());
}

void AdorellaBonusGame::startPick(int fieldId)
{
    if (!arrow_)
        return;
    // A finger gives no moves before its tap, so the heart knows best where the pointer is.
    const McButton* heart = getBonusButtonObject(fieldId);
    startArrow(heart->toParent().map(heart->pointerPosition()));
    holdAnswer();
}

void AdorellaBonusGame::startArrow(QPointF target)
{
    // Has to stop before the arrow is turned, because `rotateArrow` does nothing while the ticker
    // runs.
    frames_.stop();
    arrow_->setPosition(arrowStart_);
    rotateArrow(target);
    flight_ = ArrowFlight::along(target - arrowStart_);
    frames_.start([this] { animateArrow(); });
}

void AdorellaBonusGame::clearPlayField()
{
    // `animateArrow` uses `arrow_` unchecked, so the ticker stops before the pointer is cleared.
    frames_.stop();
    arrow_ = nullptr;
    HoldingBonusGame::clearPlayField();
}

void AdorellaBonusGame::rotateArrow(QPointF target)
{
    if (!arrow_ || frames_.isRunning())
        return;
    arrow_->setRotation(arrowRotation(target - arrowStart_));
    if (Clip* bow = child("bow"))
        bow->setRotation(arrow_->rotation());
}

void AdorellaBonusGame::animateArrow()
{
    // A counter of 3 gives three moves, and the fourth frame puts the arrow back and releases the
    // answer.
    if (flight_.arrowCounter-- > 0)
        return arrow_->setPosition(arrow_->position() + flight_.arrowVector);
    frames_.stop();
    arrow_->setPosition(arrowStart_);
    releaseBonus();
}

} // namespace spincup::titles

#include "machine/titles/r5dustrova/DustrovaBonusGame.h"

#include "machine/engine/sound/SlotSoundCollection.h"
#include "machine/titles/common/Package.h"

namespace spincup::titles {

DustrovaBonusGame::DustrovaBonusGame(ClipArt art) : BonusGame(std::move(art))
{
    settings.fieldCount = 10;
    settings.winClipClass = packageOf("r5dustrova") + ".BonusWinMC";
    settings.removeDelay = 500ms;
}

void DustrovaBonusGame::initPlayField()
{
    BonusGame::initPlayField();
    showShotsLeft();
    crosshair_.emplace(requirePicture(*this, packageOf("r5dustrova") + ".crosshair"), *this);
}

void DustrovaBonusGame::startPick(int fieldId)
{
    showBullets();
    if (Clip* gun = child("gun"))
        gun->gotoAndPlay(concat("shoot", shotsFired()));
    Logging::debug("play sound: bonusClick=", fieldId);
    slotSound().play(concat("bonusClick", fieldId));
}

void DustrovaBonusGame::reveal(const SlotBonusClickResultVO& result)
{
    Logging::debug("clickResult(", result, ")");
    showShotsLeft();
    BonusGame::reveal(result);
    // A target that is hit stays a moment longer, but must not take a second shot.
    for (const auto& [fieldId, field] : fields()) {
        if (field->isRevealed() && field->button())
            field->button()->deactivate();
    }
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

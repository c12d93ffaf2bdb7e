#include "machine/titles/common/MusicBonusGame.h"

#include "machine/engine/sound/SlotSoundCollection.h"
#include "machine/titles/common/OnePickButton.h"

namespace spincup::titles {

MusicBonusGame::MusicBonusGame(ClipArt art, const Spots& spots, QString openingSound)
    : HoldingBonusGame(std::move(art)), spots_(spots), openingSound_(std::move(openingSound))
{
    settings.fieldCount = 7;
    settings.removeFieldsWhenClicked = false;
}

void MusicBonusGame::switchSound(const QString& id, const SlotSound::Completion& onComplete)
{
    stopCurrentSound();
    currentSound_ = id;
    slotSound().play(id, onComplete);
}

void MusicBonusGame::reveal(const SlotBonusClickResultVO& result)
{
    // The hidden labels all move on, and those that this answer shows stay behind.
    const QPointF spot = spots_[std::min(winPosition_++, spots_.size() - 1)];
    for (const auto& [fieldId, field] : fields()) {
        if (!field->isRevealed() && field->winHolder())
            field->winHolder()->setPosition(spot);
    }
    showValues(result);
    spendRevealedButtons(fields());
    continueGame(result);
}

void MusicBonusGame::pickRefused(int fieldId)
{
    HoldingBonusGame::pickRefused(fieldId);
    stopCurrentSound();
}

void MusicBonusGame::clearPlayField()
{
    stopCurrentSound();
    winPosition_ = 0;
    HoldingBonusGame::clearPlayField();
}

void MusicBonusGame::endBonusIntroSound()
{
    HoldingBonusGame::endBonusIntroSound();
    if (currentSound_.isEmpty())
        switchSound(openingSound_);
}

void MusicBonusGame::stopCurrentSound()
{
    if (!currentSound_.isEmpty())
        slotSound().stop(std::exchange(currentSound_, {}));
}

} // namespace spincup::titles

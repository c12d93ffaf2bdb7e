/*
 * Keeps one sound and the value labels of a bonus game in step with its picks. switchSound stops
 * the sound held in currentSound_ before it starts another, and reveal shows the values, moves new
 * labels to their spots and lets the game go on. A refused pick or a cleared play field ends the
 * sound.
 */
#include "machine/titles/common/MusicBonusGame.h"

#include "machine/engine/sound/SlotSoundCollection.h"

namespace spincup::titles {

MusicBonusGame::MusicBonusGame(ClipArt art, const Spots& spots, QString openingSound,
                               std::optional<PickAnimation> animation)
    : HoldingBonusGame(std::move(art), std::move(animation)), spots_(spots),
      openingSound_(std::move(openingSound))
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
    showValues(result);
    placeLabels();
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
    placed_.clear();
    HoldingBonusGame::clearPlayField();
}

void MusicBonusGame::endBonusIntroSound()
{
    HoldingBonusGame::endBonusIntroSound();
    // A pick made during the intro may already have put on its own sound, which the opening one
    // must not replace.
    if (currentSound_.isEmpty())
        switchSound(openingSound_);
}

void MusicBonusGame::placeLabels()
{
    for (const auto& [fieldId, field] : fields()) {
        if (!field->isRevealed() || !field->winHolder() || placed_.contains(fieldId))
            continue;
        // The count of labels placed so far picks the spot: the second label takes index 1. Labels
        // beyond the last spot share it.
        const auto winPosition = static_cast<std::size_t>(placed_.size());
        field->winHolder()->setPosition(spots_[std::min(winPosition, spots_.size() - 1)]);
        placed_.append(fieldId);
    }
}

void MusicBonusGame::stopCurrentSound()
{
    if (!currentSound_.isEmpty())
        slotSound().stop(std::exchange(currentSound_, {}));
}

} // namespace spincup::titles

#pragma once

#include "machine/engine/sound/SlotSound.h"
#include "machine/titles/common/HoldingBonusGame.h"

#include <array>

namespace spincup::titles {

/// Seven fields that stay on the board, each of which puts on a piece of music. The values are shown on
/// three fixed spots, in the order of the reveals.
class MusicBonusGame : public HoldingBonusGame {
protected:
    using Spots = std::array<QPointF, ALLOWED_CLICK_COUNT>;

    /// `openingSound` follows the intro's sound.
    MusicBonusGame(ClipArt art, const Spots& spots, QString openingSound,
                   std::optional<PickAnimation> animation = {});

    /// The game plays one sound of its own at a time, and none once its play field has gone.
    void switchSound(const QString& id, const SlotSound::Completion& onComplete = {});

    /// Makes no sound.
    void reveal(const SlotBonusClickResultVO& result) override;
    void pickRefused(int fieldId) override;
    void clearPlayField() override;

private:
    void endBonusIntroSound() override;
    /// A saved state may reveal two fields at once, and each needs a spot of its own.
    void placeLabels();
    void stopCurrentSound();

    Spots spots_;
    QString openingSound_;
    QString currentSound_;
    /// The fields whose labels stand on the spots, in that order.
    QList<int> placed_;
};

} // namespace spincup::titles

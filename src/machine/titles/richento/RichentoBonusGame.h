#pragma once

#include "machine/engine/bonus/BonusGame.h"
#include "machine/engine/bonus/OnePickButton.h"

namespace spincup::titles {

/// A market. It stays down from its press on, and runs an arrow when its answer comes.
class McButtonRichento : public PressButton {
public:
    explicit McButtonRichento(ClipArt art);

    void runGreenAnim() { runArrow("arrowGreen"); }
    void runRedAnim() { runArrow("arrowRed"); }

private:
    void showFired() override { showState("down"); }
    void runArrow(const QString& name);
};

/// Nine markets that rise or fall, watched by a rich man. Several picks may await their answers at once.
class RichentoBonusGame : public BonusGame {
public:
    explicit RichentoBonusGame(ClipArt art);

private:
    void initPlayField() override;
    std::unique_ptr<BonusField> createField(McButton& button, Clip* winHolder) override;
    void startPick(int fieldId) override;
    void reveal(const SlotBonusClickResultVO& result) override;

    void showTrend(int fieldId, bool won);

    /// Presses left as this play field counts them.
    int localClickCount_ = ALLOWED_CLICK_COUNT;
};

} // namespace spincup::titles

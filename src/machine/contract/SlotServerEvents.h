#pragma once

#include "core/values/AmountVO.h"
#include "core/values/SpinFailureCode.h"
#include "machine/contract/SlotResults.h"

#include <QObject>

namespace spincup {

/// What the server of a loaded machine tells the screens.
class SlotServerEvents : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    /// The reels have stopped and any win is counted up. Null when the spin's tournament is no longer active.
    void slotSpinDone(const spincup::SpinResultPtr& result);
    /// The machine has refused to place a spin.
    void slotSpinFailure(spincup::SpinFailureCode reason);
    /// One step of a count-up: the winnings before this spin or bonus click, plus what is counted so far.
    void slotCountUp(spincup::AmountVO winnings);
    /// The machine has resumed after its bonus game.
    void bonusGameFinished(const std::shared_ptr<const spincup::SlotBonusClickResultVO>& lastClick);
};

} // namespace spincup

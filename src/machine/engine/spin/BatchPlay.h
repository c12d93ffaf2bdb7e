#pragma once

#include "machine/contract/SlotResults.h"

#include <QObject>

namespace spincup {

struct MachineParts;

/// Nuclear mode: the host feeds results that were played in one go, and each is shown and done at once.
class BatchPlay : public QObject {
public:
    explicit BatchPlay(MachineParts& parts);

    /// The reels show `result` already; its amounts, sounds and lines follow, and the host is told.
    void finishNuclearModeSpinResult(const SpinResultPtr& result);

private:
    void enter();
    void leave();
    void playSounds(bool pays);

    MachineParts& parts_;
};

} // namespace spincup

#pragma once

#include "machine/engine/reels/Paylines.h"

namespace spincup {

struct MachineParts;

/// Shows wins on the reels: each in turn with its payline and its status text, then all with their total,
/// round and round. It does nothing on a cabinet that shows no paylines.
class WinLoop {
public:
    explicit WinLoop(MachineParts& parts) : parts_(parts) {}

    /// Lays the configured paylines over the reels.
    void init();

    void startWinLoop(SpinResultPtr result);
    /// Takes the lines and the text away. Symbols go on moving.
    void stopWinLoop();

    /// These two stop the loop, and show lines for a while.
    void showActiveLines(int count);
    void showBatchResult(const SlotSpinResultVO& result);
    /// While set, a line appears in the first frame after it is drawn instead of holding that frame back.
    void setLinesShownWhenMade(bool shownWhenMade);

private:
    void loopWin();
    void showSingleWin(const SlotWinVO& win);
    void showAllWins();
    void showWinAnim(const SlotWinVO& win);
    void showTotal(const SlotSpinResultVO& result);

    MachineParts& parts_;
    /// Null on a cabinet that shows none.
    QPointer<Paylines> paylines_;
    SpinResultPtr result_;
    std::size_t winShowCounter_ = 0;
    Timer winShowTimer_;
};

} // namespace spincup

#pragma once

#include "machine/contract/SlotResults.h"
#include "machine/engine/reels/ReelMc.h"

namespace spincup {

/// The reels of one machine: starts them together and stops them in turn. Reels and rows count from 0.
class ReelCollection : public QObject {
    Q_OBJECT

public:
    ReelCollection(SlotSoundCollection& slotSound, int numberOfReels)
        : slotSound_(slotSound), numberOfReels_(numberOfReels)
    {}

    void addInitReel(int index, ReelMc& reel, std::shared_ptr<ReelStrips> strips);
    void setFramesBeweenReels(int minNumberFirst, int betweenNext);
    void setFreespinMode(bool on) { freespinMode_ = on; }

    void startSpin(const std::vector<int>& hold);
    /// A reel that `result` has no column for stops empty.
    void stopSpin(const ReelColumns& result);
    /// Shows `result` at once; `stopped` does not follow.
    void nuclear(const ReelColumns& result);
    void shake(int index);
    void stopShaking();
    void kill();
    void destroy();

    void animateSymbol(int index, int position, bool winGlow = true);
    /// Animates every symbol that has that id, with its glow.
    void animateSymbols(const QString& symbolId);
    void stopAnimateSymbols();

Q_SIGNALS:
    /// The last spinning reel has landed.
    void stopped();

private:
    void firstReelsStopped();
    void lastReelStopped();
    void logMissingReels(const char* complaint) const;
    void stopLoops();
    ReelMc* reelAt(int index) const;

    SlotSoundCollection& slotSound_;
    int numberOfReels_;
    std::map<int, ReelMc*> reels_;
    const ReelMc* lastStarted_ = nullptr;
    int minNumberOfSpinAnims_ = 10;
    int framesBetweenReels_ = 10;
    bool freespinMode_ = false;
};

} // namespace spincup

#pragma once

#include "machine/engine/reels/ReelStrips.h"

namespace spincup {

class SlotSoundCollection;

/// One reel. It moves frame by frame, and draws beyond its rows: the art masks it.
class ReelMc : public Clip {
    Q_OBJECT

public:
    enum class Status { STOPPED, SPINNING, GOTRESULT, STOPPING, SHAKING };

    using Clip::Clip;

    /// Comes before anything else, and shows start symbols.
    void init(SlotSoundCollection& slotSound, std::shared_ptr<ReelStrips> strips);

    /// Abandons whatever the reel was doing. No stop begins during the first `minNumberOfSpinAnims` frames.
    void startSpin(int minNumberOfSpinAnims);
    /// Stops on `symbols`, `delay` frames later than it could. Only a reel that waits for a result listens.
    void stopSpin(const QStringList& symbols, int delay);
    /// Shows `symbols` at once, in silence.
    void nuclear(const QStringList& symbols);
    void shake();
    void stopShaking();
    /// Freezes the reel as it is.
    void kill();
    /// Takes its symbols away for good.
    void destroy();

    Status status() const { return status_; }
    /// The symbols that the reel stands or will stop on; null while it spins without a result.
    SymbolStrip* stoppedReel() const { return stoppedReel_; }

Q_SIGNALS:
    /// The stopping strip has hit its place. It bounces for twelve more frames.
    void landed();

private:
    void move(Status status);
    void rest();
    void replaceStoppedReel(Owned<SymbolStrip> strip);
    void advance();
    void advanceSpin();
    void initStoppng();
    void advanceStop();
    void advanceShake();
    int windowHeight() const;

    SlotSoundCollection* slotSound_ = nullptr;
    std::shared_ptr<ReelStrips> strips_;
    SymbolStrip* stoppedReel_ = nullptr;
    Bitmap* blurredReel_ = nullptr;
    FrameTicker frames_;
    Status status_ = Status::STOPPED;
    int spinCountDown_ = 0;
    int delayCountDown_ = 0;
    std::size_t stopCountDown_ = 0;
};

} // namespace spincup

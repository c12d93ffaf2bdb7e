#pragma once

#include "machine/contract/MachineContract.h"
#include "machine/engine/spin/CountUp.h"

#include <QObject>

namespace spincup {

struct MachineParts;

/// Celebrates one winning result: logo and win loop, the win's sound, and after that the count-up.
class WinPresentation {
public:
    /// `onOver` is called when a presentation has run its course.
    WinPresentation(MachineParts& parts, std::function<void()> onOver);

    void start(SpinResultPtr result, AmountVO coinSize);
    /// Ends the presentation, early or not. Whatever it was still waiting for is dropped.
    void finish();

private:
    void playWinSound();
    QString getBiggestWinID() const;
    bool bigWinCheck() const;
    void startCountUp();
    void countUpCredits(double counted);
    void endCountUpCredits();

    MachineParts& parts_;
    std::function<void()> onOver_;
    CountUp countUp_;
    Timer freeSpinTimer_;
    SpinResultPtr result_;
    AmountVO coinSize_;
    /// Owns the completion of the win sound, which plays on when the presentation is cut short.
    std::unique_ptr<QObject> current_;
};

} // namespace spincup

#pragma once

#include "core/values/AmountVO.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Timer.h"

#include <QQmlEngine>

namespace spincup {

/// One balance of the top bar. It glows up when its text changes, and then fades back.
class BalanceBox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, text, setText, {})
    /// From 0 at rest to 1.
    SPINCUP_PROPERTY(double, glow, setGlow, 0)

public:
    static constexpr int GLOW_FRAMES = 9;
    static constexpr int UNGLOW_FRAMES = 21;

    void updateBalance(std::optional<AmountVO> amount);

private:
    void nextFrame();

    FrameTicker ticker_;
    /// Counts through the glow and on through the fade.
    int frame_ = 0;
};

} // namespace spincup

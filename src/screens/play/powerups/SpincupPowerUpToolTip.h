#pragma once

#include "platform/runtime/Timer.h"
#include "screens/play/powerups/SpincupPowerUp2Renderer.h"

namespace spincup {

/// Explains a power-up and offers it, or says why not. One at most is shown, over the application and outside
/// the popup stack. It closes by itself unless the player holds it.
class SpincupPowerUpToolTip final : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString background MEMBER background_ CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    /// Either the warning or the price is empty.
    SPINCUP_PROPERTY(QString, warning, setWarning, {})
    SPINCUP_PROPERTY(QString, price, setPrice, {})
    SPINCUP_PROPERTY(QString, currency, setCurrency, {})
    /// Where along its top the tooltip points at its power-up.
    SPINCUP_PROPERTY(double, notchX, setNotchX, 0)

public:
    static constexpr Milliseconds CLOSE_DELAY = 8s;

    /// It belongs to `renderer`, and ends after it has closed.
    static SpincupPowerUpToolTip* open(SpincupPowerUp2Renderer& renderer, int powerUpID);
    static SpincupPowerUpToolTip* shown();
    static void closeShown();

    static QString label();
    const SpincupPowerUp2Renderer* renderer() const { return &renderer_; }

    Q_INVOKABLE void press() { closeTimer_.stop(); }
    /// Over its picture the tooltip stays, held.
    Q_INVOKABLE void release(bool isMouseOverMe);
    Q_INVOKABLE void buy() { renderer_.buyPower(); }

private:
    SpincupPowerUpToolTip(SpincupPowerUp2Renderer& renderer, int powerUpID);

    void showOffer(int powerUpID);
    void placeIn(const QQuickItem& application);
    void removeMe();

    SpincupPowerUp2Renderer& renderer_;
    QString background_;
    Timer closeTimer_;
};

} // namespace spincup

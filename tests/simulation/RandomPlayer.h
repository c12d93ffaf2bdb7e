#pragma once

#include "simulation/Dice.h"
#include "support/application/RunningApplication.h"

namespace spincup {

/// Taps at random on whatever the window shows. A mood makes some things likelier than others, so that the
/// taps get somewhere. The window draws only when it is told to, since drawing is most of a run's cost.
class RandomPlayer : public QObject {
public:
    enum Mood { PLAYING, SHOPPING, BROWSING };

    RandomPlayer(RunningApplication& app, Dice dice);

    /// Anything at all, and a pause.
    void move();
    /// Only what leads on to a spin or to the end of a purchase, and a pause.
    void pressOn();
    /// Only a field of an open bonus game, or what closes the pay table over it, and a pause.
    void pick();
    /// Only the handle of an open bonus game, and a pause.
    void pullHandle();
    void wait(Milliseconds duration);

private:
    /// Something that takes the pointer, and is neither cut off nor covered where it is to be tapped.
    struct Target {
        QString name;
        QPoint position;
        double weight = 0;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    void tap(const std::function<double(const QString& name)>& weightOf);
    void tapAt(QPoint position, const QString& name);
    void tapAnywhere();
    void pressKey(Qt::Key key);
    void type();
    void scroll();
    void resize();
    void draw();
    Milliseconds drawPause();

    std::vector<Target> targets();
    bool isUncovered(const QQuickItem& item, QPoint point) const;
    void look(QQuickItem& item, QRectF view, const QString& ownerName, std::vector<Target>& found);

    RunningApplication& app_;
    Dice dice_;
    Mood mood_ = PLAYING;
    QList<QPointer<QQuickItem>> lists_;
    bool mayDraw_ = false;
};

} // namespace spincup

#pragma once

#include "platform/clips/Graphics.h"

#include <QPointer>

class QQuickWindow;

namespace spincup::titles {

/// For as long as it lives, a picture takes the system pointer's place in the whole window of `owner`.
class Crosshair : public QObject {
public:
    Crosshair(const Picture& picture, QQuickItem& owner);
    ~Crosshair() override;

private:
    void moveToWindow(QQuickWindow* window);
    void mouseMoveHandler(QPointF position);
    void mouseLeaveHandler() { picture_.setVisible(false); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    QQuickItem& owner_;
    Bitmap picture_;
    QPointer<QQuickWindow> window_;
    bool hidesPointer_ = false;
};

} // namespace spincup::titles

#pragma once

#include "platform/clips/DisplayObject.h"
#include "platform/clips/Picture.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Observable.h"

#include <QPainterPath>
#include <QPolygonF>

namespace spincup {

/// The detail that pictures need where a design unit is `scale` pixels.
Picture::Detail detailFor(double scale);
/// The detail that pictures in `item`'s movie need, by the scale of the whole movie on the screen.
Picture::Detail detailShownIn(const DisplayObject& item);

/// A leaf of the tree. It becomes pixels only while it can be seen.
class Graphic : public DisplayObject {
    Q_OBJECT

public:
    /// While set, a frame does not wait at all for new pixels, which appear in the first frame after they are
    /// made; until then it shows what it showed before. Otherwise a frame waits for them only briefly.
    void setShownWhenMade(bool shownWhenMade) { shownWhenMade_ = shownWhenMade; }

protected:
    Graphic();

    /// The pixels that fill `bounds`; by default, what `paint` draws. `redraw` asks for them again.
    virtual Picture rasterize() const;
    void redraw();
    /// Also begins to make the pixels on another thread now, for a `rasterize` that leaves the work to one
    /// and depends on nothing but what the caller redraws after each change.
    void redrawAhead();

private:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    Picture shown_;
    Picture ahead_;
    Picture::Detail detail_ = Picture::Detail::FULL;
    Watches windowSize_;
    bool shownWhenMade_ = false;
};

/// A smoothed picture.
class Bitmap : public Graphic {
    Q_OBJECT

public:
    explicit Bitmap(Picture picture, QPointF topLeft = {});

    const Picture& picture() const { return picture_; }
    QRectF bounds() const override { return {topLeft_, picture_.size()}; }
    void paint(QPainter& painter) const override;

private:
    Picture rasterize() const override { return picture_; }

    Picture picture_;
    QPointF topLeft_;
};

/// Begins to make, on other threads, the pictures that `root` shows now, by the detail that they will be
/// shown in, even while something else hides it.
void prepareShownPictures(const DisplayObject& root);

/// What `source` shows, smeared over `amount` units of height, in the coordinates of `source`. It is drawn
/// when it is first needed, on any thread, so `source` is handed over, stopped, and must not change.
Owned<Bitmap> verticallyBlurred(Owned<DisplayObject> source, int amount);

/// Plain text that shrinks to fit its box. It wraps in a box that is three times as high as its letters.
class TextField : public Graphic {
    Q_OBJECT

public:
    explicit TextField(TextSymbol format = {});

    const QString& text() const { return format_.text; }
    void setText(const QString& text);

    QRectF bounds() const override { return format_.box; }
    void paint(QPainter& painter) const override;

protected:
    /// An outlined text is slow to fill, so that is left to another thread.
    Picture rasterize() const override;

private:
    QPainterPath outline() const;

    TextSymbol format_;
};

/// Lines that code draws, with round ends and joins.
class Shape : public Graphic {
    Q_OBJECT

public:
    struct Stroke {
        QPolygonF points;
        double width = 1;
        QColor color;
    };

    void drawPolyline(Stroke stroke);
    const std::vector<Stroke>& strokes() const { return strokes_; }

    QRectF bounds() const override;
    void paint(QPainter& painter) const override;

protected:
    /// Long lines are slow to draw, so that is left to another thread.
    Picture rasterize() const override;

private:
    std::vector<Stroke> strokes_;
};

} // namespace spincup

#pragma once

#include "platform/clips/Picture.h"
#include "widgets/view/Input.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>

class QPainter;

namespace spincup {

/// An item that is painted once, at the resolution that the window shows it in, and then only copied.
/// Items that look alike share one image. The paintings that a frame brings are made side by side on other
/// threads; a frame waits for them only briefly, and an item whose painting is late shows it in a later
/// frame.
class CachedPainting : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// In square units: a panel or a banner, which takes longer to paint than a frame can wait for it.
    static constexpr double LARGE_AREA = 100'000;

    /// Begins the paintings of the items that `root` shows, ahead of the frame that is to show them; only of
    /// those that cover at least `leastArea` square units. Items that are in no window yet are painted for
    /// `window`, if one is given, as a page is before it is shown.
    static void paintAhead(QQuickItem& root, double leastArea = 0, const QQuickWindow* window = nullptr);

    /// The painting of the item's present look, once it has been begun; null before, or with nothing to
    /// paint.
    const Picture& picture() const { return image_; }

protected:
    explicit CachedPainting(QQuickItem* parent);

    /// Tells one look from another, the size apart. Empty when there is nothing to paint.
    virtual QString appearance() const = 0;
    /// Paints in the item's own coordinates, on any thread: it holds copies of all that it paints from.
    using Painting = std::function<void(QPainter&)>;
    virtual Painting painting() const = 0;
    /// Where the painting may leave marks.
    virtual QRectF paintedArea() const { return boundingRect(); }

    /// Runs `handler` after each of the `changes` of `source`.
    template <typename Source, typename Handler, typename... Signals>
    static void onChange(Source* source, Handler handler, Signals... changes)
    {
        (connect(source, changes, source, handler), ...);
    }

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    void paintFor(const QQuickWindow& window);
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    Picture render(QRect pixels, double scale) const;

    Watches windowSize_;
    /// Begun before the frame is drawn.
    Picture image_;
    QRectF imageArea_;
};

} // namespace spincup

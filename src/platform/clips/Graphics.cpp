/*
 * Turns what display objects draw into textures for the scene graph. A change polishes the item;
 * the polish takes a `Picture` from `rasterize` and begins to make it, and `updatePaintNode` then
 * shows its texture, or keeps the old node while the picture is not ready. The default `rasterize`
 * draws at once on the calling thread. Text, shapes and blurs instead give the picture a function
 * that holds all it needs, so that another thread can draw it while the item changes.
 */
#include "platform/clips/Graphics.h"

#include "platform/clips/Fonts.h"
#include "platform/clips/FrameBudget.h"
#include "platform/runtime/Observable.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace spincup {
namespace {

/// Glyphs are taken at this size and scaled, so that a text looks the same at every scale.
constexpr int MASTER_FONT_SIZE = 128;
// The distance between lines, as a multiple of the letter size.
constexpr double LINE_PITCH = 1.25;
/// Beyond this area, what code draws is worth fewer pixels than art has.
constexpr double LARGE_AREA = 50'000;
constexpr double LARGE_AREA_DENSITY = 1.25;

/// Keeps its texture alive, and lets go of it on the rendering thread.
class PictureNode : public QSGNode {
public:
    explicit PictureNode(QQuickWindow& window) : image_(window.createImageNode())
    {
        image_->setFiltering(QSGTexture::Linear);
    }

    void show(std::shared_ptr<QSGTexture> texture, const QRectF& rect)
    {
        image_->setTexture(texture.get());
        image_->setSourceRect(QRectF(QPointF(), texture->textureSize()));
        image_->setRect(rect);
        // The old texture goes only now, when the image node already points to the new one.
        texture_ = std::move(texture);
        // The image node joins the tree only once it has a texture to draw; from then on this node
        // owns it as its child.
        if (!image_->parent())
            appendChildNode(image_);
    }

private:
    QSGImageNode* image_;
    std::shared_ptr<QSGTexture> texture_;
};

QImage snapshot(const std::function<void(QPainter&)>& paint, const QRectF& area, QSizeF density)
{
    QImage image(qRound(area.width() * density.width()), qRound(area.height() * density.height()),
                 QImage::Format_ARGB32_Premultiplied);
    // An area without width or height ends here, before the divisions below.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The sides were rounded to whole pixels, so the scale comes from the real image: 10.3 units
    // at 1.25 give 13 pixels and a scale of 1.262, which fills the last column too.
    painter.scale(image.width() / area.width(), image.height() / area.height());
    painter.translate(-area.topLeft());
    paint(painter);
    return image;
}

// The longer side of the box around a transformed unit square. A rotation raises it, up to 1.41 at
// 45 degrees, which errs towards finer detail.
double scaleOf(const QTransform& transform)
{
    const QSizeF unit = transform.mapRect(QRectF(0, 0, 1, 1)).size();
    return std::max(unit.width(), unit.height());
}

QSizeF densityFor(const QRectF& area)
{
    // 300 by 200 units make 60,000 and get the lower density; 250 by 200 are just at the limit and
    // keep that of art.
    const bool large = area.width() * area.height() > LARGE_AREA;
    const double density = large ? LARGE_AREA_DENSITY : PictureSymbol::DENSITY;
    return {density, density};
}

/// Each row becomes the mean of the `rows` rows around it.
QImage smeared(const QImage& source, int rows)
{
    QImage result(source.size(), source.format());
    const qsizetype length = source.bytesPerLine();
    const std::vector<uchar> clear(length);
    // Rows outside the image count as transparent, so the smear fades out at the top and bottom.
    const auto row = [&](int y) {
        return 0 <= y && y < source.height() ? source.constScanLine(y) : clear.data();
    };

    std::vector<int> totals(length);
    std::vector<uchar> unused(length);
    // A fixed-point 1 / `rows`, rounded down, so that a result cannot pass 255: for 3 rows of 255,
    // 765 * 21845 >> 16 is 254. `rows` must be at least 1.
    const int share = (1 << 16) / rows;
    // A running total for each byte column makes the cost independent of `rows`. The steps before
    // row 0 only fill the totals: with 5 rows, y = -2 takes in row 0, and y = 0 holds rows 0 to 2
    // and is the first to be written.
    for (int y = -rows / 2; y < source.height(); ++y) {
        const uchar* entering = row(y + rows / 2);
        const uchar* leaving = row(y + rows / 2 - rows);
        uchar* out = y < 0 ? unused.data() : result.scanLine(y);
        int* total = totals.data();
        for (qsizetype i = 0; i < length; ++i) {
            total[i] += entering[i] - leaving[i];
            out[i] = static_cast<uchar>(total[i] * share >> 16);
        }
    }
    return result;
}

QPen roundPen(const QColor& color, double width)
{
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

/// `path` is the outline of the letters of `format`.
void drawText(const QPainterPath& path, const TextSymbol& format, QPainter& painter)
{
    // The pen is centred on the outline and the fill then covers its inner half, so a width of 2
    // needs a pen of 4 to show 2 outside the letters.
    if (format.outlineWidth > 0)
        painter.strokePath(path, roundPen(format.outlineColor, 2 * format.outlineWidth));
    painter.fillPath(path, format.color);
}

void drawStrokes(const std::vector<Shape::Stroke>& strokes, QPainter& painter)
{
    for (const auto& [points, width, color] : strokes) {
        painter.setPen(roundPen(color, width));
        painter.drawPolyline(points);
    }
}

QFont masterFont(const TextSymbol& format)
{
    // The typefaces must be known before the font is looked up by its family name.
    loadFonts();
    QFont font(format.font);
    font.setPixelSize(MASTER_FONT_SIZE);
    font.setBold(format.bold);
    return font;
}

QStringList linesOf(const TextSymbol& format)
{
    // Such a box gets a single line, not even split at line breaks.
    if (format.box.height() < 3 * format.size)
        return {format.text};
    const QFontMetricsF metrics(masterFont(format));
    // The box's width in units of the master font, in which the words are measured: 200 wide with
    // an outline of 2 and letters of 20 gives 196 * 128 / 20 = 1254.4.
    const double room = (format.box.width() - 2 * format.outlineWidth) * MASTER_FONT_SIZE / format.size;
    QStringList lines;
    for (const QString& paragraph : format.text.split('\n')) {
        lines.emplace_back();
        for (const QString& word : paragraph.split(' ')) {
            // A word too wide for the box still gets a line to itself, which `outlineOfLine` then
            // shrinks.
            if (!lines.back().isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) > room)
                lines.emplace_back();
            lines.back() += lines.back().isEmpty() ? word : ' ' + word;
        }
    }
    return lines;
}

QPainterPath outlineOfLine(const TextSymbol& format)
{
    const QFont font = masterFont(format);
    const QFontMetricsF metrics(font);
    // At least 1, so that an empty text does not divide by zero below.
    const double advance = std::max(1.0, metrics.horizontalAdvance(format.text));
    const QRectF room = format.box.adjusted(format.outlineWidth, 0, -format.outlineWidth, 0);
    // The smaller of the wanted size and what fits: an advance of 1280 at size 20 is 200 units
    // wide, so in a room of 100 the scale halves from 0.156 to 0.078.
    const double scale = std::min(format.size / MASTER_FONT_SIZE, room.width() / advance);
    // An alignment value of 0 puts the spare room on the right, 1 shares it between both sides,
    // and 2 puts it on the left.
    const double shareOfSlack = static_cast<int>(format.align) / 2.0;

    QPainterPath path;
    // The middle of a "0" sits on the box's centre line whatever the letters are, so a text does
    // not move up or down when it changes.
    path.addText(0, -metrics.tightBoundingRect("0").center().y(), font, format.text);
    const double left = room.left() + (room.width() - advance * scale) * shareOfSlack;
    return QTransform::fromTranslate(left, room.center().y()).scale(scale, scale).map(path);
}

} // namespace

Graphic::Graphic()
{
    setFlag(ItemHasContents);
    // `rasterize` is virtual and the subclass is not built yet, so the first pixels wait for the
    // polish.
    polish();
}

Picture Graphic::rasterize() const
{
    const QRectF area = bounds();
    return {snapshot(std::bind_front(&Graphic::paint, this), area, densityFor(area)), area.size()};
}

void Graphic::redraw()
{
    polish();
    update(); // if left to the polish, this would cost the window a second frame
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange) {
        windowSize_.clear();
        if (data.window) {
            FrameBudget::of(*data.window);
            // The window's size may change the scale of the items around the movie, and with it
            // the detail, which the polish chooses anew.
            for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
                windowSize_.add(connect(data.window, resized, this, &QQuickItem::polish));
        }
    }
    if (change == ItemVisibleHasChanged || change == ItemSceneChange ||
        change == ItemDevicePixelRatioHasChanged)
        polish();
    DisplayObject::itemChange(change, data);
}

void Graphic::redrawAhead()
{
    redraw();
    // A hidden item makes no pixels; the polish that follows its becoming visible does.
    if (isVisible() && window()) {
        ahead_ = rasterize();
        ahead_.prepare(detail_);
    }
}

void Graphic::updatePolish()
{
    // Taken out, so that pixels made ahead serve one polish only and a later `redraw` does not get
    // stale ones.
    Picture next = std::exchange(ahead_, {});
    if (next.isNull() && isVisible())
        next = rasterize();
    // A hidden item gets the null picture and so lets go of its pixels.
    const bool isAnother = assign(shown_, isVisible() ? next : Picture());
    // `assign` comes first, since after a true `isAnother` it would be skipped and `detail_` would
    // stay old.
    if (assign(detail_, detailShownIn(*this)) || isAnother)
        update();
    shown_.prepare(detail_); // all that the frame needs side by side, before it waits for the first
}

Picture::Detail detailFor(double scale)
{
    // The margin absorbs rounding in the transforms, which would otherwise ask for full detail at
    // a scale of 1.
    return scale <= 1 + 1e-6 ? Picture::Detail::COARSE : Picture::Detail::FULL;
}

/// By the scale of the whole movie, so that a tween does not change it.
Picture::Detail detailShownIn(const DisplayObject& item)
{
    const DisplayObject* root = &item;
    while (const auto* parent = qobject_cast<DisplayObject*>(root->parentItem()))
        root = parent;
    // A movie at 0.5 on a screen with a ratio of 2 comes to 1 and is coarse; at 0.8 it comes to
    // 1.6 and needs full detail.
    double scale =
        scaleOf(root->toParent()) * (item.window() ? item.window()->effectiveDevicePixelRatio() : 1);
    for (const QQuickItem* host = root->parentItem(); host; host = host->parentItem())
        scale *= std::max(host->scale(), 1.0); // one that shrinks it may be zooming in
    return detailFor(scale);
}

QSGNode* Graphic::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (!shown_.isMade(detail_) &&
        !FrameBudget::of(*window()).isShown(shown_, detail_, *this, !shownWhenMade_))
        return node;
    std::shared_ptr<QSGTexture> texture = shown_.texture(*window(), detail_);
    if (!texture) {
        delete node;
        return nullptr;
    }
    auto* pictureNode = node ? static_cast<PictureNode*>(node) : new PictureNode(*window());
    pictureNode->show(std::move(texture), bounds());
    return pictureNode;
}

Bitmap::Bitmap(Picture picture, QPointF topLeft) : picture_(std::move(picture)), topLeft_(topLeft) {}

void Bitmap::paint(QPainter& painter) const
{
    painter.drawImage(bounds(), picture_.image(detailFor(scaleOf(painter.transform()))));
}

void prepareShownPictures(const DisplayObject& root)
{
    // The object's own flag, since `isVisible` would stop the walk at the root under a hidden
    // ancestor.
    if (!root.visible())
        return;
    if (const auto* bitmap = qobject_cast<const Bitmap*>(&root))
        bitmap->picture().prepare(detailShownIn(*bitmap));
    for (const QQuickItem* child : root.childItems()) {
        if (const auto* inner = qobject_cast<const DisplayObject*>(child))
            prepareShownPictures(*inner);
    }
}

Owned<Bitmap> verticallyBlurred(Owned<DisplayObject> source, int amount)
{
    // A smear has no fine detail along its length, so half the rows are enough.
    constexpr double ROW_DENSITY = 0.5;
    // Half the amount is added above and below: 100 units smeared by 30 need 130, drawn as 65
    // rows, each the mean of 15.
    const QRectF area = source->bounds().adjusted(0, -amount / 2.0, 0, amount / 2.0).toAlignedRect();
    // Whichever thread draws it lets go of the source last, and the source's own thread deletes it.
    const std::shared_ptr<const DisplayObject> sharp(std::move(source));
    Picture blurred(
        [sharp, area, rows = std::max(1, qRound(amount * ROW_DENSITY))] {
            const QImage image =
                snapshot(std::bind_front(&DisplayObject::paint, sharp.get()), area, {1, ROW_DENSITY});
            return image.isNull() ? image : smeared(image, rows);
        },
        area.size());
    return makeOwned<Bitmap>(std::move(blurred), area.topLeft());
}

TextField::TextField(TextSymbol format) : format_(std::move(format)) {}

void TextField::setText(const QString& text)
{
    if (assign(format_.text, text))
        redrawAhead(); // what is done till the frame is drawn need not wait for the letters
}

void TextField::paint(QPainter& painter) const
{
    drawText(outline(), format_, painter);
}

Picture TextField::rasterize() const
{
    const QRectF area = bounds();
    // The letters are laid out here, on the calling thread; only filling them is left for later,
    // from copies that a new text does not touch.
    return {[path = outline(), format = format_, area] {
                return snapshot(std::bind_front(drawText, path, format), area, densityFor(area));
            },
            area.size()};
}

QPainterPath TextField::outline() const
{
    const QStringList lines = linesOf(format_);
    const double height = static_cast<double>(lines.size()) * format_.size * LINE_PITCH;
    TextSymbol line = format_;
    // Only the letters shrink, and the line breaks stay: three lines of size 20 need 75 units, so
    // a box of 60 scales them by 0.8 to 16.
    if (lines.size() > 1)
        line.size *= std::min(1.0, format_.box.height() / height);
    // Moves the box up so that the lines are centred together: three lines of 16 have a pitch of
    // 20 and lie at -20, 0 and 20.
    line.box.translate(0, -static_cast<double>(lines.size() - 1) * line.size * LINE_PITCH / 2);

    QPainterPath path;
    // With the default rule, places where letters overlap would become holes.
    path.setFillRule(Qt::WindingFill);
    for (const QString& text : lines) {
        line.text = text;
        path.addPath(outlineOfLine(line));
        line.box.translate(0, line.size * LINE_PITCH);
    }
    return path;
}

void Shape::drawPolyline(Stroke stroke)
{
    strokes_.push_back(std::move(stroke));
    redraw();
}

QRectF Shape::bounds() const
{
    QRectF all;
    for (const auto& [points, width, color] : strokes_)
        all |= points.boundingRect().adjusted(-width, -width, width, width);
    return all;
}

void Shape::paint(QPainter& painter) const
{
    drawStrokes(strokes_, painter);
}

Picture Shape::rasterize() const
{
    // However far they reach, lines are as thin as art's and need its pixels to stay sharp when enlarged.
    const QRectF area = bounds();
    return {[paint = std::bind_front(drawStrokes, strokes_), area] {
                return snapshot(paint, area, {PictureSymbol::DENSITY, PictureSymbol::DENSITY});
            },
            area.size()};
}

} // namespace spincup

/*
 * Builds a frameless popup window whose opening waits for two events: the owner's `initHandler`
 * and the base's `completeHandler`. Either may come first; the second one starts the zoom of
 * `PopupWindow`, which also makes the hidden window visible. An optional card shadow lies behind
 * the content and is resized whenever the window or its content is laid out.
 */
#include "popups/frame/windows/PopupMCWindowFB.h"

#include "platform/runtime/Text.h"
#include "widgets/paint/CachedPainting.h"
#include "widgets/paint/Drawing.h"

namespace spincup {
namespace {

constexpr double SHADOW_BLUR = 16;
constexpr double CARD_RADIUS = 28;

/// The part of a card's shadow that the card itself would not cover.
class CardShadow final : public CachedPainting {
public:
    CardShadow(const DropShadow& shadow, QQuickItem* parent) : CachedPainting(parent), shadow_(shadow)
    {
        // A negative z puts the shadow behind its siblings, the content container among them.
        setObjectName("shadow");
        setZ(-1);
    }

private:
    QString appearance() const override
    {
        // Names only what differs from one shadow to the next. Blur and radius are constants, so
        // they can be left out.
        return concat("shadow|", shadow_.distance, "|", shadow_.angle, "|", shadow_.color.rgba());
    }

    QRectF paintedArea() const override { return shadow_.around(boundingRect()); }

    Painting painting() const override
    {
        // Card and shadow are captured by value, so the function does not refer back to the item.
        return [shadow = shadow_, card = roundedRect(boundingRect(), CARD_RADIUS)](QPainter& painter) {
            shadow.castBy(painter, [&](QPainter& layer) { layer.fillPath(card, Qt::black); });
            // Clear mode wipes the card's shape out of the shadow just cast, whatever the brush
            // colour. A translucent content is therefore not darkened from behind.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillPath(card, Qt::black);
        };
    }

    DropShadow shadow_;
};

} // namespace

PopupMCWindowFB::PopupMCWindowFB()
    : PopupWindow("ui/sounds/popup_picture_open.ogg"), contentContainer_(new QQuickItem(this))
{
    // This resizes the item and so already runs `geometryChange`, which needs `contentContainer_`;
    // that is why the container is made in the initializer list.
    setImplicitSize(DEFAULT_POPUP_WIDTH, DEFAULT_POPUP_HEIGHT);
    setVisible(false);
}

void PopupMCWindowFB::initHandler()
{
    contentReady_ = true;
    startAnim();
}

void PopupMCWindowFB::completeHandler()
{
    containerReady_ = true;
    startAnim();
}

void PopupMCWindowFB::startAnim()
{
    // Later calls get through here too, but `startZoom` ignores them.
    if (contentReady_ && containerReady_)
        startZoom();
}

PopupButton* PopupMCWindowFB::addButton(const QString& label, const QString& styleName, const QRectF& place)
{
    auto* button = new PopupButton(label, styleName, this);
    button->setPosition(place.topLeft());
    button->setSize(place.size());
    return button;
}

void PopupMCWindowFB::addDropShadow(double distance, double angle, QRgb color, double alpha)
{
    delete shadow_;
    // `shadow_` has no size yet; `layOutContent` gives it one.
    shadow_ = new CardShadow({distance, angle, withAlpha(color, alpha), SHADOW_BLUR}, this);
    layOutContent();
}

void PopupMCWindowFB::layOutContent()
{
    // A size counts as empty if either side is zero: a content of 400 by 0 gives a shadow as large
    // as the window.
    if (shadow_)
        shadow_->setSize(content() && !content()->size().isEmpty() ? content()->size() : size());
}

void PopupMCWindowFB::geometryChange(const QRectF& now, const QRectF& before)
{
    PopupWindow::geometryChange(now, before);
    contentContainer_->setSize(now.size());
    layOutContent();
}

void PopupMCWindowFB::destroy()
{
    delete shadow_;
    PopupWindow::destroy();
}

} // namespace spincup

/*
 * Connects an item to the skin that its style names: measure() looks up the SkinClass, and the
 * key, the painting and the shadow then work from that pointer.
 */
#include "widgets/skins/Skin.h"

#include "platform/runtime/Text.h"

namespace spincup {

Skin::Skin(QQuickItem* parent) : StyledPainting({}, parent)
{
    onChange(this, &Skin::polish, &Skin::stateNameChanged, &Skin::emphasizedChanged);
}

void Skin::measure()
{
    skinClass_ = SkinClass::named(style().text("skin"));
    // An unknown name leaves the pointer null, which makes appearance() empty and shadow() none.
    // The warning is kept for styles that do name a skin.
    if (skinClass_)
        setImplicitSize(skinClass_->measuredSize.width(), skinClass_->measuredSize.height());
    else if (style().has("skin"))
        qWarning() << "There is no skin named" << style().text("skin");
}

QString Skin::appearance() const
{
    return skinClass_ ? concat("skin|", styleKey(), "|", stateName_, "|", emphasized_) : QString();
}

CachedPainting::Painting Skin::painting() const
{
    return [skin = skinClass_, style = style(), state = stateName_, bounds = boundingRect(),
            emphasized = emphasized_, dropShadow = shadow()](QPainter& painter) {
        // Takes its painter as an argument because castBy() calls it with the painter of its own
        // layer, not with the one given here.
        const auto draw = [&](QPainter& target) { skin->draw(target, {style, state, bounds, emphasized}); };
        if (dropShadow)
            dropShadow->castBy(painter, draw);
        else
            draw(painter);
    };
}

QRectF Skin::paintedArea() const
{
    // The scroll skins draw shifted by this offset, so both places are covered: a width of 10 and
    // an offset of -6 give -6 to 10.
    const QRectF area = boundingRect() | boundingRect().translated(style().whole("scrollOffset"), 0);
    const auto dropShadow = shadow();
    return dropShadow ? dropShadow->around(area) : area;
}

std::optional<DropShadow> Skin::shadow() const
{
    return skinClass_ && skinClass_->shadow ? skinClass_->shadow(host()) : std::nullopt;
}

} // namespace spincup

#include "screens/base/Screen.h"

#include "widgets/view/Views.h"

namespace spincup {

void Screen::enter(QQuickItem& stack, bool buildsView)
{
    setSize(stack.size());
    setParentItem(&stack);
    if (buildsView)
        buildView();
}

void Screen::buildView()
{
    if (!view_ && !viewType_.isEmpty())
        view_ = createView(viewType_, this, this, {{"width", width()}, {"height", height()}});
}

void Screen::notifyHidden()
{
    setShown(false);
    hideHandler();
    Q_EMIT hidden();
}

void Screen::notifyShown()
{
    setShown(true);
    showHandler();
    Q_EMIT shown();
    if (std::exchange(creationComplete_, true))
        return;
    initHandler();
    Q_EMIT creationComplete();
}

void Screen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (view_)
        view_->setSize(size());
}

} // namespace spincup

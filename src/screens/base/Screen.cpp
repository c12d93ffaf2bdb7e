#include "screens/base/Screen.h"

#include "widgets/view/Views.h"

namespace spincup {

void Screen::enter(QQuickItem& stack, bool buildsView)
{
    setSize(stack.size());
    setParentItem(&stack);
    if (buildsView)
        buildViewNow();
}

Screen::Screen(QString viewType) : viewType_(std::move(viewType)) {}

Screen::~Screen()
{
    releaseView();
}

bool Screen::isBuildingView() const
{
    return build_ && !build_->isDone();
}

void Screen::buildView()
{
    if (!lacksView() || isBuildingView())
        return;
    build_.reset();
    const auto done = [this](QQuickItem* view) {
        view_ = view;
        if (view_)
            view_->setSize(size()); // the page may have been resized meanwhile
        Q_EMIT viewBuilt();
    };
    build_ = std::make_unique<ViewBuild>(viewType_, this, this,
                                         QVariantMap{{"width", width()}, {"height", height()}}, done);
}

void Screen::buildViewNow()
{
    buildView();
    if (build_)
        build_->finish();
}

void Screen::releaseView()
{
    build_.reset();
    delete view_;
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

#pragma once

#include "platform/runtime/Observable.h"
#include "screens/base/TopMenuActionEvent.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace spincup {

class ViewBuild;

/// One page of the application. It is made at start-up and lives for the whole run, but builds its view only
/// when it is first selected: then the view exists, "show" comes, and last creation complete. The view is
/// built over several turns of the loop, and its stack shows the page once it is complete. A page that is
/// selected while its stack holds the views back builds its view when it is told to. Each event goes to the
/// handler first and to the signal's listeners after it.
class Screen : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenBase)
    QML_UNCREATABLE("")
    /// Between "show" and "hide". A popup that covers the screens changes nothing here.
    SPINCUP_PROPERTY(bool, isShown, setShown, false)

public:
    /// `viewType` names a QML type, such as "Spincup.Shell/LoginView", whose `viewModel` is this screen.
    /// It is given the screen's size. Without one the page is empty.
    explicit Screen(QString viewType = {});
    ~Screen() override;

    /// Null until the first selection has built it.
    QQuickItem* view() const { return view_; }
    bool isCreationComplete() const { return creationComplete_; }

    /// Hands `action` to the top menu bar.
    void dispatchAction(TopMenuAction action) { Q_EMIT topMenuBarAction({action}); }

    /// Whether a view is to be built before the page is shown: it has a view type, and no view yet.
    bool lacksView() const { return !view_ && !viewType_.isEmpty(); }
    bool isBuildingView() const;
    /// Begins to build the view, if there is none yet and none is being built. `viewBuilt` comes when it is
    /// complete, or has failed with a warning.
    void buildView();
    /// The same, complete before it returns: for a page that is shown already.
    void buildViewNow();

    /// For the screen stack, in the order of a switch.
    void enter(QQuickItem& stack, bool buildsView);
    void notifyHidden();
    void notifyShown();

    /// Ends the view, or the building of it, while everything that it binds to is still there.
    void releaseView();

    /// The page stays on show while the next one is being built, but the model has moved on from it: it takes
    /// no input meanwhile, from the pointer or the keys.
    void setLeaving(bool leaving);
    bool isLeaving() const;

Q_SIGNALS:
    void shown();
    void hidden();
    void creationComplete();
    void viewBuilt();
    /// `isLeaving` has changed.
    void leavingChanged();
    void topMenuBarAction(const spincup::TopMenuActionEvent& event);

protected:
    /// The page id already names the new page when these two run.
    virtual void showHandler() {}
    virtual void hideHandler() {}
    /// Creation complete.
    virtual void initHandler() {}

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QString viewType_;
    QPointer<QQuickItem> view_;
    std::unique_ptr<ViewBuild> build_;
    /// Over everything else on the page while it is leaving.
    QPointer<QQuickItem> inputShield_;
    /// What had the keys when the page began to leave.
    QPointer<QQuickItem> focusBeforeLeaving_;
    bool creationComplete_ = false;
};

} // namespace spincup

#pragma once

#include "platform/runtime/Timer.h"
#include "popups/frame/windows/PopupButton.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace spincup {

class ViewBuild;

/// What both kinds of window share: one content, and an opening with a zoom and a sound. A window is passive;
/// it knows nothing of the stack, of time-outs or of what its buttons do.
class PopupWindow : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr int ZOOM_FRAMES = 8;

    /// Takes the place of the window's own sound, if it is set before the opening.
    void setOpenSound(const QString& path) { openSound_ = path; }

    /// Takes `content` over and shows it. Null is ignored.
    void addContent(QQuickItem* content);
    /// The same for a new view of the QML type `type`, which gets `viewModel`.
    QQuickItem* addContent(const QString& type, QObject* viewModel);
    /// The same, but the view is made a slice at a time on later turns of the loop, so that a window that
    /// comes up with a page holds up no frame. Meant for a window that has not been placed yet: it is to be
    /// placed once `contentBuilt` has come. One that is placed before then makes the rest at once.
    void buildContent(const QString& type, QObject* viewModel);
    /// Keeps a window that is on the stack off the screen while its owner fills it, until `letGo`.
    void holdBack() { isHeldBack_ = true; }
    void letGo();
    /// Its owner is still filling it, or its content is still being made.
    bool isBuilding() const;
    QQuickItem* content() const { return content_; }
    /// The content ends.
    void removeContent();

    /// A close cross at the window's top edge, enabled.
    PopupButton* addGfxCloseButton(double x, const QString& styleName = "popupCloseButton");

    /// Lets go of all that the owner has added; nothing more opens or sounds.
    virtual void destroy();

Q_SIGNALS:
    /// When the zoom has ended, if there is a content. A content that declares the signals `valid` and
    /// `invalid` gets the first at that time, and may send either.
    void valid();
    void invalid();
    /// The content that `buildContent` began is complete.
    void contentBuilt();
    /// The owner has let go of a window that it held back.
    void filled();

protected:
    explicit PopupWindow(QString ownOpenSound);
    ~PopupWindow() override;

    virtual QQuickItem& contentContainer() = 0;
    /// Runs on the turn of the loop after the window was first placed.
    virtual void completeHandler() = 0;
    virtual void layOutContent() {}
    /// Only the first call counts.
    void startZoom();

private:
    enum class Phase { NEW, PLACED, OPENED };

    bool isSlicing() const;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void advanceZoom();
    void announceValid();

    QString openSound_;
    QPointer<QQuickItem> content_;
    std::unique_ptr<ViewBuild> contentBuild_;
    Phase phase_ = Phase::NEW;
    bool isHeldBack_ = false;
    Timer completion_;
    FrameTicker zoom_;
    int zoomFrame_ = 0;
};

} // namespace spincup

#pragma once

#include "platform/clips/DisplayObject.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Timer.h"

#include <any>
#include <functional>
#include <memory>

namespace spincup {

class Movie;

/// What a clip is made from. A clip class takes one in its constructor and hands it to `Clip`.
/// The empty one gives an empty container.
struct ClipArt {
    std::shared_ptr<const Movie> movie;
    const ClipSymbol* symbol = nullptr;
};

/// A container with a timeline. The children of frame 1 exist when a subclass's constructor runs.
/// Authored children end with their frame span, so hold them by `QPointer`; those that code adds stay.
class Clip : public DisplayObject {
    Q_OBJECT

public:
    explicit Clip(ClipArt art = {});

    /// Null for a clip that code has made from nothing.
    const Movie* movie() const { return art_.movie.get(); }
    /// Begins to decode, on other threads, the pictures that the frame with that label shows, so that it
    /// does not wait for them when it comes.
    void prepareArt(const QString& label) const;

    // The timeline. Frames count from 1 and wrap. A goto builds the frame and runs its scripts before it
    // returns; one to the current frame runs no script again, and one to a missing label does nothing at all.

    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol().frameCount; }
    bool isPlaying() const { return playing_; }
    /// The label of this frame or of the nearest labelled frame before it, and that of this frame only.
    QString currentLabel() const;
    QString currentFrameLabel() const;
    std::optional<int> frameOf(const QString& label) const;

    void play();
    void stop();
    void gotoAndPlay(int frame) { goTo(frame, true); }
    void gotoAndStop(int frame) { goTo(frame, false); }
    void gotoAndPlay(const QString& label);
    void gotoAndStop(const QString& label);

    // The children, from back to front.

    /// The child of that name, or the descendant at a path such as "toppanel.payTable", if it is a `T`.
    template <typename T = Clip>
    T* child(const QString& path) const
    {
        return dynamic_cast<T*>(descendant(path));
    }
    std::vector<DisplayObject*> displayList() const;
    int numChildren() const { return static_cast<int>(displayList().size()); }
    DisplayObject* childAtIndex(int index) const;

    /// Puts `child` on top. A null one is passed through.
    template <typename T>
    T* addChild(Owned<T> child)
    {
        adopt(child.get());
        return child.release();
    }
    /// Takes `child` off. It ends unless the caller keeps the result; null if it is no child of this clip.
    Owned<DisplayObject> removeChild(DisplayObject* child);

    /// Shows only what lies in `rect`.
    void setMask(std::optional<QRectF> rect);

    // Named events, which frame scripts send. Adding a listener that is there already does nothing.

    template <typename Receiver, typename Class>
    void addEventListener(const QString& event, Receiver* receiver, void (Class::*method)())
    {
        if (!hasListener(event, receiver, isMethod(method)))
            listeners_.push_back({event, receiver, method, [=] { (receiver->*method)(); }});
    }
    /// An owner has one such handler for each event.
    void addEventListener(const QString& event, const QObject* owner, std::function<void()> handler);

    template <typename Class>
    void removeEventListener(const QString& event, const QObject* receiver, void (Class::*method)())
    {
        removeListeners(event, receiver, isMethod(method));
    }
    /// Removes all of the owner's listeners to `event`.
    void removeEventListener(const QString& event, const QObject* owner);
    void dispatchEvent(const QString& event);

    // The pointer. It reaches the topmost enabled clip with content under it; other clips let it through.
    // Enabled ancestors of that clip hear of entering, moving and leaving too.

    void setMouseEnabled(bool enabled);
    /// With false, no descendant gets the pointer.
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    /// Shows a hand over the clip.
    void setButtonMode(bool on);
    /// Where the pointer last was over this clip or while pressed on it, in the clip's coordinates.
    QPointF pointerPosition() const { return pointerPosition_; }

    QRectF bounds() const override;
    bool covers(QPointF point) const override;
    void paint(QPainter& painter) const override;
    bool contains(const QPointF& point) const override;
    QRectF clipRect() const override;

Q_SIGNALS:
    void pointerEntered();
    void pointerMoved();
    void pointerPressed();
    /// Only over the clip, and followed by `clicked`.
    void pointerReleased();
    void clicked();
    void pointerLeft();

private:
    using MethodTest = std::function<bool(const std::any&)>;

    struct Listener {
        QString event;
        QPointer<const QObject> owner;
        std::any method;
        std::function<void()> call;

        bool is(const QString& name, const QObject* receiver, const MethodTest& test) const;
    };

    /// The instance of one placement, while the timeline is inside its span.
    struct Instance {
        QPointer<DisplayObject> object;
        std::optional<Pose> pose;
    };

    template <typename Method>
    static MethodTest isMethod(Method method)
    {
        return [method](const std::any& other) {
            const auto* same = std::any_cast<Method>(&other);
            return same && *same == method;
        };
    }

    const ClipSymbol& symbol() const;
    void goTo(int frame, bool playing);
    void updateInstance(std::size_t index);
    void createInstance(std::size_t index);
    void dropInstance(Instance& instance);
    void runScripts();
    void runScript(const FrameScript& script);
    void updateTicker();
    void halt();

    DisplayObject* descendant(const QString& path) const;
    void adopt(DisplayObject* child);

    bool hasListener(const QString& event, const QObject* owner, const MethodTest& test) const;
    void removeListeners(const QString& event, const QObject* owner, const MethodTest& test);

    void trackPointer(QPointF position, bool over);
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    ClipArt art_;
    std::vector<Instance> instances_;
    std::vector<Listener> listeners_;
    std::optional<QRectF> mask_;
    FrameTicker ticker_;
    QPointF pointerPosition_;
    int frame_ = 0;
    int scriptDepth_ = 0;
    bool playing_ = true;
    bool mouseChildren_ = true;
    bool pointerOver_ = false;
};

} // namespace spincup

/*
 * Runs an authored timeline whose children share one display list with those added by code. Every
 * change of frame goes through `goTo`, which sets the ticker, brings the authored children up to
 * date and then runs the frame's scripts, which may call `goTo` again. Painting, bounds and hit
 * tests walk the same list of children, cut to the mask if there is one. Pointer events end in
 * `trackPointer`, which turns them into signals. Scripts and handlers may delete the clip, so code
 * that goes on after them has to check.
 */
#include "platform/clips/Clip.h"

#include "platform/clips/Graphics.h"
#include "platform/clips/Movie.h"
#include "platform/runtime/Observable.h"

#include <QCursor>
#include <QPainter>

namespace spincup {
namespace {

/// Scripts that send each other in a circle are cut off here.
constexpr int MAX_SCRIPT_DEPTH = 16;

// A jump to the script's own frame does not count as leaving, since `goTo` then changes only
// whether the clip plays.
bool leavesItsFrame(const FrameScript& script)
{
    using enum FrameScript::Action;
    return (script.action == GO_TO_AND_PLAY || script.action == GO_TO_AND_STOP) &&
           script.targetFrame != script.frame;
}

} // namespace

// `instances_` runs parallel to the symbol's placements, one for each index, and must have its
// size before the first `goTo` fills it.
Clip::Clip(ClipArt art) : art_(std::move(art)), instances_(symbol().placements.size())
{
    setMask(symbol().mask);
    setMouseEnabled(symbol().solid);
    goTo(1, true);
}

void Clip::prepareArt(const QString& label) const
{
    if (const std::optional<int> frame = frameOf(label); frame && art_.movie && art_.symbol)
        art_.movie->prepareArtOf(*art_.symbol, *frame, detailShownIn(*this));
}

const ClipSymbol& Clip::symbol() const
{
    // Stands in for a missing symbol, so that the other methods can go through its lists without a
    // check.
    static const ClipSymbol EMPTY;
    return art_.symbol ? *art_.symbol : EMPTY;
}

// The timeline

QString Clip::currentLabel() const
{
    const FrameLabel* nearest = nullptr;
    for (const FrameLabel& label : symbol().labels) {
        // With labels on frames 1, 10 and 20, frame 15 gives the one on 10. The labels need not be
        // sorted; of two on the same frame the first listed wins.
        if (label.frame <= frame_ && (!nearest || label.frame > nearest->frame))
            nearest = &label;
    }
    return nearest ? nearest->name : QString();
}

QString Clip::currentFrameLabel() const
{
    const auto label = std::ranges::find(symbol().labels, frame_, &FrameLabel::frame);
    return label == symbol().labels.end() ? QString() : label->name;
}

std::optional<int> Clip::frameOf(const QString& label) const
{
    const auto found = std::ranges::find(symbol().labels, label, &FrameLabel::name);
    return found == symbol().labels.end() ? std::nullopt : std::optional(found->frame);
}

void Clip::play()
{
    goTo(frame_, true);
}

void Clip::stop()
{
    goTo(frame_, false);
}

void Clip::gotoAndPlay(const QString& label)
{
    if (const auto frame = frameOf(label))
        goTo(*frame, true);
}

void Clip::gotoAndStop(const QString& label)
{
    if (const auto frame = frameOf(label))
        goTo(*frame, false);
}

void Clip::goTo(int frame, bool playing)
{
    // Set before the early return below, so that playing or stopping on the current frame takes
    // effect without running its scripts again.
    playing_ = playing;
    updateTicker();
    if (!assign(frame_, std::clamp(frame, 1, totalFrames())))
        return;
    // Children come before scripts, which thus find those of the new frame in place.
    for (std::size_t index = 0; index < instances_.size(); ++index)
        updateInstance(index);
    runScripts();
}

void Clip::updateInstance(std::size_t index)
{
    const Placement& placement = symbol().placements[index];
    Instance& instance = instances_[index];
    if (!placement.spans(frame_)) {
        dropInstance(instance);
        return;
    }
    // The pose, not the object, tells whether this placement has begun. A child that code has
    // removed leaves its pose behind, so it is not made again until the placement ends and begins
    // anew.
    if (!instance.pose)
        createInstance(index);
    // A pose is applied only when the timeline changes it, so what code has set on a still child stays.
    if (assign(instance.pose, placement.poseAt(frame_)) && instance.object)
        instance.object->setPose(*instance.pose);
}

void Clip::createInstance(std::size_t index)
{
    const Placement& placement = symbol().placements[index];
    DisplayObject* object = addChild(art_.movie->createInstance(placement.symbol));
    instances_[index].object = object;
    if (!object)
        return;
    object->setObjectName(placement.name);
    if (!placement.visible)
        object->setVisible(false);

    const auto isPlaced = [](const Instance& instance) { return !instance.object.isNull(); };
    // Looks downwards from the placement just below: for index 3 it tries 2, 1 and 0, and stops at
    // the first that still has its object.
    const auto below = std::ranges::find_if(instances_.rend() - index, instances_.rend(), isPlaced);
    if (below != instances_.rend())
        object->stackAfter(below->object);
    else if (QQuickItem* lowest = childItems().constFirst(); lowest != object)
        object->stackBefore(lowest);
}

void Clip::dropInstance(Instance& instance)
{
    if (auto* clip = qobject_cast<Clip*>(instance.object))
        clip->halt();
    removeChild(instance.object);
    // Also clears the pose, so that the next span of this placement makes a new child.
    instance = {};
}

void Clip::runScripts()
{
    // At the limit the clip still reaches its frame and shows its children; only the scripts are
    // left out.
    if (scriptDepth_ >= MAX_SCRIPT_DEPTH)
        return;
    ++scriptDepth_;
    const QPointer<Clip> alive(this);
    const ClipArt keptArt = art_;
    const int entered = frame_;
    for (const FrameScript& script : symbol().scripts) {
        // Once a script has moved the clip, the rest of the entered frame's scripts are skipped,
        // as the nested `goTo` has already dealt with the new frame.
        if (script.frame != entered || frame_ != entered)
            continue;
        runScript(script);
        // Without the clip there is no `scriptDepth_` to count down either.
        if (!alive)
            return;
        if (leavesItsFrame(script)) // should it lead back here, the scripts have run on that return
            break;
    }
    --scriptDepth_;
}

void Clip::runScript(const FrameScript& script)
{
    using enum FrameScript::Action;
    if (script.action != SEND) {
        // A stop keeps the current frame, and only `GO_TO_AND_PLAY` leaves the clip playing.
        goTo(script.action == STOP ? frame_ : script.targetFrame, script.action == GO_TO_AND_PLAY);
        return;
    }
    Clip* receiver = this;
    // 0 levels address the clip itself and 2 its grandparent. Going past the outermost clip ends
    // at null, and the event is dropped.
    for (int level = 0; receiver && level < script.levelsUp; ++level)
        receiver = receiver->parentClip();
    if (receiver)
        receiver->dispatchEvent(script.event);
}

void Clip::updateTicker()
{
    // A hidden decorative clip pauses but keeps `playing_`, so `itemChange` can let it go on from
    // the same frame when it is shown. A ticker that already runs is left alone, since each tick
    // comes back through here.
    if (!playing_ || totalFrames() == 1 || (symbol().decorative && !isVisible()))
        ticker_.stop();
    else if (!ticker_.isRunning())
        ticker_.start([this] { goTo(frame_ % totalFrames() + 1, true); });
}

/// A dropped clip ends only on a later turn of the loop, and must not signal until then.
void Clip::halt()
{
    stop();
    // Finds clips at any depth through their QObject parents, which `adopt` sets.
    for (Clip* descendant : findChildren<Clip*>())
        descendant->stop();
}

void Clip::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemVisibleHasChanged)
        updateTicker();
    DisplayObject::itemChange(change, data);
}

// The children

std::vector<DisplayObject*> Clip::displayList() const
{
    std::vector<DisplayObject*> list;
    for (QQuickItem* item : childItems()) {
        // Items of other kinds are passed over, so an index here may differ from the one in
        // `childItems`. The lowest child comes first.
        if (auto* object = qobject_cast<DisplayObject*>(item))
            list.push_back(object);
    }
    return list;
}

DisplayObject* Clip::childAtIndex(int index) const
{
    return 0 <= index && index < numChildren() ? displayList()[index] : nullptr;
}

DisplayObject* Clip::descendant(const QString& path) const
{
    const std::vector<DisplayObject*> list = displayList();
    const auto found = std::ranges::find(list, path.section('.', 0, 0), &DisplayObject::name);
    // An empty path would otherwise match a child whose name is empty.
    if (found == list.end() || path.isEmpty())
        return nullptr;
    if (!path.contains('.'))
        return *found;
    const auto* clip = qobject_cast<Clip*>(*found);
    // Each step takes off one name: "a.b.c" finds `a` here and asks it for "b.c". A child on the
    // way that is not a clip ends the search with null.
    return clip ? clip->descendant(path.section('.', 1)) : nullptr;
}

void Clip::adopt(DisplayObject* child)
{
    if (!child)
        return;
    // The QObject parent settles lifetime and lets `findChildren` reach the child; the item parent
    // puts it on display. `removeChild` has to undo both.
    child->setParent(this);
    child->setParentItem(this);
}

Owned<DisplayObject> Clip::removeChild(DisplayObject* child)
{
    if (!child || child->parentItem() != this)
        return nullptr;
    // Only the object is forgotten; the pose stays, which keeps `updateInstance` from making the
    // child again at the next frame.
    if (const auto authored = std::ranges::find(instances_, QPointer(child), &Instance::object);
        authored != instances_.end())
        authored->object = nullptr;
    child->setParentItem(nullptr);
    // With no parent left to delete it, the child belongs to the returned `Owned` alone.
    child->setParent(nullptr);
    return Owned<DisplayObject>(child);
}

void Clip::setMask(std::optional<QRectF> rect)
{
    mask_ = rect;
    // The scene asks for `clipRect` again only when clipping is switched or the size changes.
    setClip(rect.has_value());
    // Going through zero makes the size change even if the new mask is as large as the old, as
    // when one of 100 by 100 only moves.
    setSize({0, 0});
    setSize(rect.value_or(QRectF()).size());
}

QRectF Clip::clipRect() const
{
    return mask_.value_or(DisplayObject::clipRect());
}

QRectF Clip::bounds() const
{
    QRectF all;
    for (const DisplayObject* child : displayList())
        all |= child->boundsInParent();
    return mask_ ? all & *mask_ : all;
}

bool Clip::covers(QPointF point) const
{
    const auto coversPoint = [point](const DisplayObject* child) {
        // The point is taken back into the child's own coordinates: for a child moved by (10, 0),
        // (15, 5) becomes (5, 5). One scaled to nothing has no inverse and covers no point.
        const QTransform placed = child->toParent();
        return child->visible() && placed.isInvertible() && child->covers(placed.inverted().map(point));
    };
    return (!mask_ || mask_->contains(point)) && std::ranges::any_of(displayList(), coversPoint);
}

void Clip::paint(QPainter& painter) const
{
    for (const DisplayObject* child : displayList()) {
        if (!child->visible())
            continue;
        // Saved for each child, so that its clip, transform and opacity do not carry over to the
        // next.
        painter.save();
        // The mask is in the clip's own coordinates, so it is set before the child's transform.
        if (mask_)
            painter.setClipRect(*mask_, Qt::IntersectClip);
        painter.setTransform(child->toParent(), true);
        // Opacities multiply down the tree: 0.5 within 0.5 paints at 0.25.
        painter.setOpacity(painter.opacity() * child->opacity());
        child->paint(painter);
        painter.restore();
    }
}

// Named events

void Clip::addEventListener(const QString& event, const QObject* owner, std::function<void()> handler)
{
    // Listeners added here have an empty `method`, which is what the test looks for. A second
    // handler for the same event and owner is ignored, and the first one stays.
    if (!hasListener(event, owner, [](const std::any& method) { return !method.has_value(); }))
        listeners_.push_back({event, owner, {}, std::move(handler)});
}

void Clip::removeEventListener(const QString& event, const QObject* owner)
{
    removeListeners(event, owner, [](const std::any&) { return true; });
}

bool Clip::hasListener(const QString& event, const QObject* owner, const MethodTest& test) const
{
    return std::ranges::any_of(listeners_,
                               [&](const Listener& listener) { return listener.is(event, owner, test); });
}

void Clip::removeListeners(const QString& event, const QObject* owner, const MethodTest& test)
{
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.is(event, owner, test); });
}

void Clip::dispatchEvent(const QString& event)
{
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    // Goes through a copy, because a handler may add or remove listeners or delete the clip. One
    // added during the call waits for the next event, and one removed is still called this time if
    // its owner lives.
    for (const Listener& listener : std::vector(listeners_)) {
        if (listener.event == event && listener.owner)
            listener.call();
    }
}

bool Clip::Listener::is(const QString& name, const QObject* receiver, const MethodTest& test) const
{
    return event == name && owner == receiver && test(method);
}

// The pointer

void Clip::setMouseEnabled(bool enabled)
{
    setAcceptedMouseButtons(enabled ? Qt::LeftButton : Qt::NoButton);
    // This flag also serves as the record of being enabled, which `contains` reads.
    setAcceptHoverEvents(enabled);
}

void Clip::setButtonMode(bool on)
{
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

bool Clip::contains(const QPointF& point) const
{
    // A clip that takes no pointer input answers for its mask alone, and without a mask contains
    // nothing.
    if (!acceptHoverEvents())
        return mask_ && mask_->contains(point);
    for (const Clip* ancestor = parentClip(); ancestor; ancestor = ancestor->parentClip()) {
        // One ancestor with `mouseChildren_` off is enough to shut out everything below it.
        if (!ancestor->mouseChildren_)
            return false;
    }
    return covers(point);
}

void Clip::trackPointer(QPointF position, bool over)
{
    // Both values are stored before any signal, so handlers already see the new state. Entering
    // counts as a move even at an unchanged position, and leaving never does.
    const bool moved = assign(pointerPosition_, position);
    const bool crossed = assign(pointerOver_, over);
    if (crossed)
        Q_EMIT over ? pointerEntered() : pointerLeft();
    if (over && (moved || crossed))
        Q_EMIT pointerMoved();
}

void Clip::hoverEnterEvent(QHoverEvent* event)
{
    hoverMoveEvent(event);
}

void Clip::hoverMoveEvent(QHoverEvent* event)
{
    // An ignored hover goes on to the ancestors, but not to what lies beneath.
    event->ignore();
    trackPointer(event->position(), true);
}

void Clip::hoverLeaveEvent(QHoverEvent*)
{
    // Keeps the last position, as only the crossing matters here.
    trackPointer(pointerPosition_, false);
}

void Clip::mousePressEvent(QMouseEvent* event)
{
    // A touch may press without having hovered, so the entering is signalled before the press.
    trackPointer(event->position(), true);
    Q_EMIT pointerPressed();
}

void Clip::mouseMoveEvent(QMouseEvent* event)
{
    // The clip that took the press keeps getting moves from outside it, so whether the pointer is
    // still over has to be asked.
    trackPointer(event->position(), contains(event->position()));
}

void Clip::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointer<Clip> alive(this);
    trackPointer(event->position(), contains(event->position()));
    if (pointerOver_)
        Q_EMIT pointerReleased();
    // `alive` is tested first because the handlers of `pointerReleased` may have deleted the clip.
    // A release outside gives neither signal, so dragging off the clip cancels the click.
    if (alive && pointerOver_)
        Q_EMIT clicked();
    // A lifted finger is nowhere.
    if (alive && event->device()->type() == QInputDevice::DeviceType::TouchScreen)
        trackPointer(pointerPosition_, false);
}

} // namespace spincup

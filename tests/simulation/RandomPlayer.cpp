/*
 * Plays the application by weighted chance. move() draws one kind of action by the present mood
 * and page, types into a focused text field, and lets some time pass; pressOn(), pick() and
 * pullHandle() only tap, at fewer things. A tap walks the visible items afresh, names and weighs
 * those that can be reached, and clicks the middle of the one drawn. Time moves only in wait(),
 * and frames are withheld from the window except in draw(), so the walk itself has to lay items
 * out.
 */
#include "simulation/RandomPlayer.h"

#include "machine/engine/bonus/BonusGame.h"
#include "machine/engine/controls/McButton.h"
#include "platform/clips/Picture.h"
#include "popups/frame/PopupOverlay.h"
#include "simulation/Diary.h"

#include <QScopedValueRollback>

namespace spincup {
namespace {

constexpr auto BONUS_GAME = "bonusGame/";

/// How much the things whose names begin so attract a player in each mood, and one who presses on.
struct Liking {
    const char* name;
    std::array<double, 3> inMood;
    double pressingOn = 0;
};

// clang-format off
constexpr Liking LIKINGS[] = {
    {"loginButton",       {30,  30,  10},  1},
    {"fbLoginButton",     {3,   3,   5}},
    {"nicknameInput",     {20,  20,  20}},
    {"OK",                {8,   8,   3},   5},
    {"closeButton",       {1,   1,   1}},
    {"close",             {1,   1,   1},   1},
    {"playTourneyButton", {40,  1,   1}},
    {"playButton",        {0.1, 0.1, 1}},
    {"detailsButton",     {3,   0.3, 1}},
    {"regButton",         {60,  1,   3},   1},
    {"btn_spin",          {40,  1,   3},   5},
    {"btn_max",           {4,   1,   1}},
    {"btnPaytable/on",    {10,  1,   1},   100},
    {"btnPaytable",       {0.5, 1,   1}},
    {"nudge",             {20,  1,   1},   1},
    {"btn_",              {1,   1,   1}},
    {BONUS_GAME,          {10,  1,   1},   1},
    {"buyLabel",          {150, 1,   5}},
    {"hlPowerUp",         {1,   0.3, 1}},
    {"cashButton",        {0.02, 6,  0.5}},
    {"goldButton",        {0.02, 6,  0.5}},
    {"productButton",     {0.2, 3,   1}},
    {"confirmButton",     {1,   15,  1}},
    {"recoverBtn",        {1,   15,  1},   5},
    {"collect",           {3,   3,   5}},
    {"homeButton",        {0.2, 0.1, 3}},
    {"backButton",        {0.1, 0.1, 2}},
    {"",                  {0.05, 0.1, 1}},
};
// clang-format on

const Liking& likingOf(const QString& name)
{
    // The first row whose name begins the item's name wins, so longer names must stand before
    // their own beginnings: with "btn_" above "btn_spin", the spin button would weigh 1 instead of
    // 40 in the first mood. The empty name in the last row matches whatever is left, so the search
    // always finds a row to dereference.
    return *std::ranges::find_if(LIKINGS, [&](const Liking& each) { return name.startsWith(each.name); });
}

bool takesPointer(const QQuickItem& item)
{
    if (const auto* button = qobject_cast<const McButton*>(&item); button && !button->isActive())
        return false;
    return item.acceptedMouseButtons() != Qt::NoButton &&
           (qobject_cast<const Clip*>(&item) || item.inherits("QQuickAbstractButton") ||
            item.inherits("QQuickMouseArea") || item.inherits("QQuickTextInput"));
}

/// The item that a press at that point of the scene goes to first, as the window picks it: the topmost that
/// takes mouse buttons, looking inside clipping items only within their bounds.
const QQuickItem* itemAt(const QQuickItem& item, QPointF point)
{
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const bool isInside = item.contains(item.mapFromScene(point));
    if (item.clip() && !isInside)
        return nullptr;
    // Items with equal z keep their order as siblings, the later one on top, so the sort must be
    // stable and the walk go backwards.
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const QQuickItem* found = itemAt(**child, point))
            return found;
    }
    return isInside && item.acceptedMouseButtons() != Qt::NoButton ? &item : nullptr;
}

QRectF sceneRectOf(const QQuickItem& item)
{
    const auto* object = qobject_cast<const DisplayObject*>(&item);
    return item.mapRectToScene(object ? object->bounds() : item.boundingRect());
}

/// An item goes by its own name, or else by that of the nearest ancestor that has one.
QString nameOf(const QQuickItem& item, const QString& ownerName)
{
    if (qobject_cast<const BonusGame*>(&item))
        return BONUS_GAME;
    if (item.objectName() == "btnPaytable" && dynamic_cast<const McButton&>(item).toggled())
        return "btnPaytable/on";
    // Parts of a bonus game or a power-up keep the owner's name in front, and so its liking.
    // BONUS_GAME ends in a slash already, so a part named "handle" becomes "bonusGame//handle",
    // which pullHandle() finds by its beginning and its end.
    if (ownerName.startsWith(BONUS_GAME) || ownerName.startsWith("hlPowerUp"))
        return item.objectName().isEmpty() ? ownerName : ownerName + '/' + item.objectName();
    return item.objectName().isEmpty() ? ownerName : item.objectName();
}

} // namespace

RandomPlayer::RandomPlayer(RunningApplication& app, Dice dice) : app_(app), dice_(dice)
{
    app_.window.installEventFilter(this);
}

bool RandomPlayer::eventFilter(QObject*, QEvent* event)
{
    // Returning true keeps the event from the window, so no frame is painted unless draw() is at
    // work.
    return (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose) && !mayDraw_;
}

void RandomPlayer::move()
{
    struct Move {
        double weight;
        std::function<void()> make;
    };
    // The table is built anew for each move, as its weights hang on the mood and the page. While
    // PLAYING away from the lobby they add up to 108.5, so about 92 moves in 100 are taps; in the
    // lobby, scrolling takes 40 of 145.5.
    const Move moves[] = {
        {100, [this] { tap([this](const QString& name) { return likingOf(name).inMood[mood_]; }); }},
        {3, [this] { tapAnywhere(); }},
        {mood_ == BROWSING ? 8.0 : 1.0, [this] { pressKey(Qt::Key_Escape); }},
        {0.3,
         [this] {
             pressKey(dice_.pick(std::array{Qt::Key_Home, Qt::Key_Menu}));
         }},
        {app_.page() == SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN ? 40.0 : 3.0, [this] { scroll(); }},
        {0.1, [this] { resize(); }},
        {0.1, [this] { draw(); }},
        {mood_ == PLAYING ? 1.0 : 4.0,
         [this] {
             mood_ = dice_.pick(std::array{PLAYING, PLAYING, SHOPPING, BROWSING});
         }},
    };
    dice_.weighted(moves).make();
    type();
    wait(drawPause());
}

void RandomPlayer::pressOn()
{
    // Rows that give no such weight have 0, and tap() drops them.
    tap([](const QString& name) { return likingOf(name).pressingOn; });
    wait(1s);
}

void RandomPlayer::pick()
{
    tap([](const QString& name) {
        if (name == "btnPaytable/on")
            return 100.0; // it hides the game
        return name.startsWith(BONUS_GAME) ? 1.0 : 0.0;
    });
    wait(1s);
}

void RandomPlayer::pullHandle()
{
    tap([](const QString& name) {
        return name.startsWith(BONUS_GAME) && name.endsWith("/handle") ? 1.0 : 0.0;
    });
    wait(1s);
}

void RandomPlayer::wait(Milliseconds duration)
{
    constexpr Milliseconds turn = 250ms;
    // Counting 0ms as a turn lets even an empty wait deliver posted events once. A wait of 600ms
    // advances by 250, 250 and 100; one of 1s takes four full turns and a last one of nothing.
    for (; duration >= 0ms; duration -= turn) {
        static_cast<SteppedScheduler&>(scheduler()).advance(std::min(duration, turn));
        Picture::dropPreparations(); // it unpacks pictures that are hardly ever drawn
        QCoreApplication::sendPostedEvents();
        // The call without a type may leave deferred deletions waiting, so they are asked for by
        // type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Milliseconds RandomPlayer::drawPause()
{
    struct Pause {
        double weight;
        Milliseconds most;
    };
    constexpr Pause pauses[] = {{10, 1ms}, {25, 200ms}, {50, 1500ms}, {14, 5s}, {0.5, 40s}};
    // The weighted draw gives only the upper limit, and the pause is then drawn from nothing up to
    // it, so even the 40s row may give a short one.
    return dice_.time(0ms, dice_.weighted(pauses).most);
}

void RandomPlayer::tap(const std::function<double(const QString&)>& weightOf)
{
    std::vector<Target> choice = targets();
    for (Target& target : choice)
        target.weight = weightOf(target.name);
    std::erase_if(choice, [](const Target& target) { return target.weight == 0; });
    // Rather than take the only way there is, which is mostly out, the player may just watch.
    choice.push_back({.weight = tourneyServer().spinInProgress() ? 100 : 0.1});
    // The last entry stands for watching and has no place to tap. It is told by its address, so
    // the draw must give a reference into the list, not a copy. Against a single target of weight
    // 1, watching is drawn about once in 11 times, but about 99 times in 100 during a spin.
    if (const Target& target = dice_.weighted(choice); &target != &choice.back())
        tapAt(target.position, target.name);
}

void RandomPlayer::tapAt(QPoint position, const QString& name)
{
    narrate("the player taps ", name, " on page ", static_cast<int>(app_.page()));
    app_.stage.clickAt(position);
}

void RandomPlayer::tapAnywhere()
{
    const int x = dice_.below(app_.window.width() - 1) + 1;
    const int y = dice_.below(app_.window.height() - 1) + 1;
    tapAt({x, y}, concat(x, ",", y));
}

void RandomPlayer::pressKey(Qt::Key key)
{
    narrate("the player presses ", QKeySequence(key).toString());
    app_.stage.key(key);
}

void RandomPlayer::type()
{
    const QQuickItem* field = app_.window.activeFocusItem();
    if (field && field->inherits("QQuickTextInput") && field->isVisible())
        app_.stage.type(dice_.pick(std::array{"Al", "bo", "7", " ", "<b>"}));
}

/// Not by wheel or flick, whose motion follows the real clock.
void RandomPlayer::scroll()
{
    // Called only to fill lists_ afresh, since pointers from an earlier walk may be of items
    // deleted since.
    targets();
    for (QQuickItem* list : std::as_const(lists_)) {
        // Content 900 high in a list 300 high can move by 0 to 600 from its origin; content that
        // fits stays there.
        const double range = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
        list->setProperty("contentY", list->property("originY").toDouble() + dice_.between(0, range));
    }
}

void RandomPlayer::resize()
{
    narrate("the player resizes the window");
    app_.stage.resize(dice_.pick(std::array{QSize(640, 450), QSize(800, 360), QSize(600, 560)}));
}

void RandomPlayer::draw()
{
    // Puts the flag back on leaving, so that only the frame sent here passes the filter.
    const QScopedValueRollback drawing(mayDraw_, true);
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&app_.window, &frame);
}

/// In the order of their places, since lists make their rows in no fixed order.
std::vector<RandomPlayer::Target> RandomPlayer::targets()
{
    std::vector<Target> found;
    lists_.clear();
    look(*app_.window.contentItem(), QRectF({1, 1}, app_.window.size() - QSize(2, 2)), {}, found);
    std::ranges::sort(found, {}, [](const Target& each) {
        return std::tuple(each.position.y(), each.position.x(), each.name);
    });
    return found;
}

/// A popup or a tip over it takes the tap instead. Within one layer of the application, the items themselves
/// decide whether to pass a press on, so only what another layer puts on top counts.
bool RandomPlayer::isUncovered(const QQuickItem& item, QPoint point) const
{
    const QQuickItem* root = app_.window.contentItem();
    const QQuickItem* layers = PopupOverlay::application();
    const auto layerOf = [layers](const QQuickItem* each) {
        while (each && each->parentItem() != layers)
            each = each->parentItem();
        return each;
    };
    const QQuickItem* hit = itemAt(*root, point);
    // An item outside the layers climbs to null, so two such items count as one layer. A point
    // where nothing takes the press counts as uncovered.
    return !hit || !layers || layerOf(hit) == layerOf(&item);
}

void RandomPlayer::look(QQuickItem& item, QRectF view, const QString& ownerName, std::vector<Target>& found)
{
    if (!item.isVisible() || !item.isEnabled())
        return;
    // The window polishes items when it makes a frame, and those are withheld; this must also come
    // before the children are listed, as polishing may make new ones.
    if (!item.flags().testFlag(QQuickItem::ItemHasContents))
        item.ensurePolished(); // lays out as a frame would, but paints nothing
    const QString name = nameOf(item, ownerName);
    if (item.clip())
        view &= item.mapRectToScene(item.clipRect());
    if (item.inherits("QQuickFlickable"))
        lists_.append(&item);
    // The tap goes to the middle of the part in view: a button 100 wide of which clipping leaves
    // the first 40 is tapped at 20. If that point is covered, the item is passed over, even if an
    // edge of it shows.
    const QRectF seen = takesPointer(item) ? sceneRectOf(item) & view : QRectF();
    if (!seen.isEmpty() && isUncovered(item, seen.center().toPoint()))
        found.push_back({name, seen.center().toPoint()});
    for (QQuickItem* child : item.childItems())
        look(*child, view, name, found);
}

} // namespace spincup

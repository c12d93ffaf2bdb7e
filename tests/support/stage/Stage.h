#pragma once

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <memory>

namespace spincup {

/// A shown window and a player's hands and eyes, for tests and the gallery. Input goes through the window, so
/// what is hidden, covered or disabled does not react. Items are named by `objectName`; "list/row" is the
/// first "row" within "list". Acting on an item that is not shown is a warning, which fails a test.
class Stage {
public:
    /// A window of its own, whose `root` is scaled as the application's main view is.
    explicit Stage(QSize size = {1024, 720});
    /// Plays on somebody else's window.
    explicit Stage(QQuickWindow& window);
    ~Stage();

    QQuickWindow& window() const { return *window_; }
    QQuickItem* root() const { return root_; }
    void resize(QSize size);

    /// Shows the QML type `type` over the whole root.
    QQuickItem* show(const QString& type, QObject* viewModel = nullptr);
    /// Shows a piece of QML, for which QtQuick and Spincup.Widgets are imported.
    QQuickItem* showQml(const QString& source);

    /// Only items that are shown are found; null when there is none.
    QQuickItem* find(const QString& path);
    QList<QQuickItem*> findAll(const QString& path);
    bool isShown(const QString& path) { return find(path) != nullptr; }
    QVariant property(const QString& path, const char* name);
    QString text(const QString& path) { return property(path, "text").toString(); }
    /// Every text that is shown, in the order of the tree; within `path` if one is given.
    QStringList texts(const QString& path = {});

    void click(const QString& path) { click(require(path)); }
    void click(QQuickItem* item);
    void clickAt(QPoint position);
    /// A click `sinceLast` after the one before, as a quick finger taps: a click soon after one at the same
    /// place is the second of a double-click, as it is in a real window.
    void clickSoonAfter(QPoint position, std::chrono::milliseconds sinceLast);
    void doubleClick(const QString& path);
    /// By touch, as a finger does.
    void tap(const QString& path) { tapAt(centreOf(require(path))); }
    void tapAt(QPoint position);
    void hover(const QString& path);
    void moveTo(QPoint position);
    void press(const QString& path);
    void release();
    void drag(const QString& path, QPoint distance);
    /// Positive notches scroll toward the end.
    void wheel(const QString& path, int notches);
    void type(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Delivers posted events and deferred deletions, and lays the scene out. The scheduler stands still.
    void settle();
    /// What the window shows once the pictures that its frames have begun are made.
    QImage grab();
    bool save(const QString& fileName) { return grab().save(fileName); }

private:
    QQuickItem* require(const QString& path);
    QPoint centreOf(const QQuickItem* item) const;

    std::unique_ptr<QQuickWindow> ownWindow_;
    QQuickWindow* window_;
    QQuickItem* root_;
    QPoint pointer_;
};

} // namespace spincup

#pragma once

#include "platform/audio/Sound.h"
#include "platform/clips/Clip.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Text.h"

#include <QPointer>

#include <map>

namespace spincup {

/// A clip that serves as a button. Its art has a labelled frame for each state, and may have a text field
/// named "buttonLabel".
class ClipButton : public Clip {
    Q_OBJECT

public:
    using ClickHandler = std::function<void(ClipButton&)>;

    /// The name under which movies ask for one.
    static constexpr auto CLASS_NAME = "com.korvane.widgets.ClipButton";
    static constexpr auto UP_STATE = "up";
    static constexpr auto OVER_STATE = "over";
    static constexpr auto DOWN_STATE = "down";
    static constexpr auto INACTIVE_STATE = "inactive";

    /// Call it before a movie with such buttons is instantiated.
    static void registerClass();

    explicit ClipButton(ClipArt art);

    const QString& id() const { return id_; }
    void setId(const QString& id) { id_ = id; }
    const QString& buttonText() const { return buttonText_; }
    void setButtonText(const QString& text);
    bool isActive() const { return active_; }

    /// `sound` is played on a press. `onClick` is called until `destroy`; see to that before its receiver
    /// ends.
    void init(ClickHandler onClick, const Sound& sound = {});
    void enable();
    void disable();
    /// Ends the button's response to the pointer for good.
    void destroy();

private:
    void setPointerOver(bool over);
    void press();
    void click();
    void setState(const QString& state);
    void showText();

    QString id_;
    QString buttonText_;
    ClickHandler onClick_;
    Sound sound_;
    Watches pointer_;
    bool mouseOver_ = false;
    bool active_ = false;
};

/// The buttons of one clip, by id. It destroys those that it still holds when it ends.
class ClipButtonCollection {
public:
    ClipButtonCollection() = default;
    ~ClipButtonCollection() { destroy(); }
    ClipButtonCollection(const ClipButtonCollection&) = delete;
    ClipButtonCollection& operator=(const ClipButtonCollection&) = delete;

    /// A later button takes the place of an earlier one of the same id. A null button is passed over.
    void addInit(ClipButton* button, const OptionalText& id = {}, ClipButton::ClickHandler onClick = {},
                 const Sound& sound = {});
    void remove(const QString& id);
    /// Null if there is none, or if its frame has gone.
    ClipButton* find(const QString& id) const;

    void enableAll() { enableAllExcept({}); }
    void disableAll();
    void enable(const QStringList& ids);
    void disable(const QStringList& ids);
    void enableAllExcept(const QStringList& ids);
    void destroy();

private:
    void forEach(void (ClipButton::*action)(), const std::function<bool(const QString&)>& isChosen);

    std::map<QString, QPointer<ClipButton>> buttons_;
};

} // namespace spincup

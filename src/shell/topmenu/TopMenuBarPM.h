#pragma once

#include "platform/runtime/Observable.h"
#include "server/model/AbstractPM.h"

#include <QPointer>
#include <QWindow>

#include <pugixml.hpp>

#include <vector>

namespace spincup {

/// The state and the items of the top bar's drop-down menu.
class TopMenuDropDownPM : public AbstractPM {
    Q_OBJECT
    SPINCUP_OBSERVABLE(QString, currentState, setCurrentState, STATE_CLOSED)

public:
    static constexpr auto STATE_CLOSED = "STATE_CLOSED";
    static constexpr auto STATE_OPEN = "STATE_OPEN";

    /// The `item` elements of the last menu, each with an `action` attribute.
    std::vector<pugi::xml_node> menuData() const { return {items_.begin(), items_.end()}; }
    /// Closes the menu. Without a root element the items stay.
    void setMenuData(pugi::xml_node menuXML);
    void toggleState();

Q_SIGNALS:
    void menuDataChanged();

private:
    pugi::xml_document items_;
};

/// The top bar's drop-down menu, and the window that the bar may close.
class TopMenuBarPM : public AbstractPM {
    Q_OBJECT

public:
    TopMenuDropDownPM dropDownPM;

    QWindow* window() const { return window_; }
    void setWindow(QWindow* window);
    void closeWindow();
    void menuClick() { dropDownPM.toggleState(); }

private:
    QPointer<QWindow> window_;
};

} // namespace spincup

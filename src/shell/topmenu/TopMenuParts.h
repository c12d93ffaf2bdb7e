#pragma once

#include "platform/runtime/Observable.h"
#include "screens/base/TopMenuActionEvent.h"
#include "shell/navigation/ScreenVO.h"

#include <QQmlEngine>

namespace spincup {

/// Sends the back action of the page that is shown, and names in its tooltip where that leads.
class TopMenuBackButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, toolTipString, setToolTipString, {})

public:
    void updateToolTip(const ScreenTable& screenDetails, int screenIndex);
    Q_INVOKABLE void clickHandler();

Q_SIGNALS:
    void topMenuBarAction(const spincup::TopMenuActionEvent& event);

private:
    std::optional<TopMenuAction> backLinkAction_;
};

/// The title of the page that is shown.
class TopMenuStatusBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, screenName, setScreenName, {})

public:
    void updateName(const ScreenTable& screenDetails, int screenIndex);
};

/// The row of buttons, and the one place where an action takes effect, whoever raised it.
class TopMenuButtonBar : public QObject {
    Q_OBJECT

public:
    void dispatchEvent(const TopMenuActionEvent& event) { Q_EMIT topMenuBarAction(event); }

Q_SIGNALS:
    void topMenuBarAction(const spincup::TopMenuActionEvent& event);
};

} // namespace spincup

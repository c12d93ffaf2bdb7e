#pragma once

#include "shell/topmenu/TopMenuBarPM.h"
#include "shell/topmenu/TopMenuParts.h"

#include <QQuickItem>

namespace spincup {

/// The bar above the screens: back button, title and button row. It handles the actions on the window.
class TopMenuBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(spincup::TopMenuBackButton* backButton READ backButton CONSTANT)
    Q_PROPERTY(spincup::TopMenuStatusBar* statusBar READ statusBar CONSTANT)
    SPINCUP_OBSERVABLE(ScreenTable, screenDetails, setScreenDetails, {})
    SPINCUP_OBSERVABLE(int, screenIndex, setScreenIndex, 0)
    SPINCUP_OBSERVABLE(TopMenuBarPM*, pModel, setPModel, nullptr)

public:
    /// The bar belongs to `container`, and acts on the window that shows it.
    explicit TopMenuBar(QQuickItem& container);

    TopMenuBackButton* backButton() { return &backButton_; }
    TopMenuStatusBar* statusBar() { return &statusBar_; }
    TopMenuButtonBar& buttonBar() { return buttonBar_; }

    /// For a click on an item of the drop-down menu.
    void listClickHandler(pugi::xml_node item);

protected:
    /// `handler` names the way by which the action came.
    virtual void handleAction(const std::optional<TopMenuAction>& action, const char* handler);

private:
    void buttonClickHandler(const TopMenuActionEvent& event);
    void showScreen();
    void toggleFullScreen();

    QQuickItem& container_;
    TopMenuBackButton backButton_;
    TopMenuStatusBar statusBar_;
    TopMenuButtonBar buttonBar_;
};

/// The application's top bar, which also turns actions into page changes and exit popups.
class SpincupTopMenuBar final : public TopMenuBar {
public:
    using TopMenuBar::TopMenuBar;

    void actionHandler(const std::optional<TopMenuAction>& action);

private:
    void handleAction(const std::optional<TopMenuAction>& action, const char* handler) override;
};

} // namespace spincup

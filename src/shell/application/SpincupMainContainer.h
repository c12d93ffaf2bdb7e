#pragma once

#include "shell/navigation/CBViewStack.h"
#include "shell/topmenu/BalanceBox.h"
#include "shell/topmenu/SpincupTopMenuPlayerBar.h"
#include "shell/topmenu/TopMenuBar.h"

#include <functional>
#include <memory>

namespace spincup {

class SpincupLoginScreen;
class SpincupMainPM;

enum class HardwareKey { HOME, BACK, MENU };

/// All that the player sees while no popup is open: the top bar, and below it one of the screens.
/// It brings the actions of buttons, screens and hardware keys to the top bar's button row.
class SpincupMainContainer final : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(spincup::TopMenuBar* topMenu READ topMenu CONSTANT)
    Q_PROPERTY(spincup::SpincupTopMenuPlayerBar* playerBar READ playerBar CONSTANT)
    Q_PROPERTY(spincup::BalanceBox* cashBox READ cashBox CONSTANT)
    Q_PROPERTY(spincup::BalanceBox* goldBox READ goldBox CONSTANT)
    SPINCUP_PROPERTY(QString, soundIcon, setSoundIcon, {})

public:
    static constexpr double TOP_MENU_HEIGHT = 60;

    /// Makes the top bar and the screens, and selects the model's page, which is the main lobby at first.
    explicit SpincupMainContainer(SpincupMainPM& pModel);
    ~SpincupMainContainer() override;

    /// Creation complete: the model's first show, which leads to the login page.
    void init();

    /// Null once the model has been destroyed.
    SpincupMainPM* pModel() const { return pModel_; }
    void detachModel();

    TopMenuBar* topMenu() { return &topMenu_; }
    SpincupTopMenuPlayerBar* playerBar() { return &playerBar_; }
    BalanceBox* cashBox() { return &cashBox_; }
    BalanceBox* goldBox() { return &goldBox_; }
    CBViewStack& viewstack() { return viewstack_; }
    SpincupLoginScreen& tourneyLoginScreen() const;

    /// Hears of every action that reaches the button row.
    std::function<void(TopMenuAction)> externalCallback;

    void hwButtonHandler(HardwareKey key);
    static void testGeneralErrorPopup();

    Q_INVOKABLE void openCashier() { clickHandler(TopMenuAction::PAGE_SPINCUP_CASHIER_ACTION); }
    Q_INVOKABLE void openHome() { clickHandler(TopMenuAction::PAGE_SPINCUP_MAIN_LOBBY_ACTION); }
    Q_INVOKABLE void openTournaments() { clickHandler(TopMenuAction::PAGE_SPINCUP_PLAY_LOBBY_ACTION); }
    Q_INVOKABLE void openHelp() { clickHandler(TopMenuAction::PAGE_SPINCUP_HELP_ACTION); }
    Q_INVOKABLE void toggleSound() { clickHandler(TopMenuAction::MUTE_SOUND_ACTION); }

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void createScreens();
    void followModel();
    void routeActions();
    void clickHandler(TopMenuAction action) { actionEventHandler({action}); }
    void actionEventHandler(const TopMenuActionEvent& event);
    void topMenuActionHandler(const TopMenuActionEvent& event);
    void goBack();

    SpincupMainPM* pModel_;
    Watches modelWatches_;
    SpincupTopMenuBar topMenu_{*this};
    SpincupTopMenuPlayerBar playerBar_;
    BalanceBox cashBox_;
    BalanceBox goldBox_;
    CBViewStack viewstack_;
    std::vector<std::unique_ptr<Screen>> screens_;
    std::unique_ptr<QQuickItem> topMenuView_;
};

} // namespace spincup

/*
 * Lays a top bar over a stack of screens and ties both to the model. The constructor builds the
 * screens and follows the model's page; `init` comes afterwards, while the model is still
 * attached, and adds the action routes and balances. Actions from screens, back button, player bar
 * and hardware keys all enter the button bar, and what the bar emits goes to `externalCallback`.
 */
#include "shell/application/SpincupMainContainer.h"

#include "core/AudioController.h"
#include "platform/runtime/Logging.h"
#include "popups/frame/KVNPopupManager.h"
#include "popups/frame/Leaving.h"
#include "server/model/MainModel.h"
#include "shell/exit/ExitPopups.h"
#include "shell/login/SpincupLoginScreen.h"
#include "shell/navigation/Pages.h"
#include "shell/session/SpincupMainPM.h"
#include "tournament/model/SpincupModel.h"
#include "widgets/view/Views.h"

namespace spincup {
namespace {

// The watch keeps references to `account` and `box` beyond this call, so both must outlive its
// entry in `watches`.
void showBalance(const AccountBalanceVO& account, BalanceBox& box, Watches& watches)
{
    watch(&account, &AccountBalanceVO::balanceChanged, watches,
          [&] { box.updateBalance(account.balance()); });
}

bool isExitPopupOpen()
{
    return KVNPopupManager::isTypeOpen(PopupType::EXIT_OFFER_POPUP) ||
           KVNPopupManager::isTypeOpen(PopupType::QRB_EXIT_POPUP);
}

} // namespace

SpincupMainContainer::SpincupMainContainer(SpincupMainPM& pModel) : pModel_(&pModel)
{
    const AudioController* audioController = &AudioController::getInstance();
    watch(audioController, &AudioController::soundIconChanged, this,
          [=, this] { setSoundIcon(audioController->soundIcon()); });
    createScreens();
    followModel();
    playerBar_.initHandler();
    topMenuView_.reset(createView("Spincup.Shell/SpincupTopMenuView", this, this));
}

SpincupMainContainer::~SpincupMainContainer()
{
    // Done here because the stack, the bars and the balance boxes still exist; member destruction
    // starts only after this body.
    for (const auto& screen : screens_)
        screen->releaseView();
}

void SpincupMainContainer::createScreens()
{
    screens_ = makePages(*pModel_);
    // The stack gets plain pointers while `screens_` keeps ownership. Their shared order is what
    // gives page numbers their meaning, here and in `tourneyLoginScreen`.
    std::vector<Screen*> content;
    for (const auto& screen : screens_)
        content.push_back(screen.get());
    viewstack_.setParentItem(this);
    viewstack_.setY(TOP_MENU_HEIGHT);
    viewstack_.setContent(std::move(content));
}

void SpincupMainContainer::followModel()
{
    topMenu_.setPModel(&pModel_->topMenuPM);
    topMenu_.setScreenDetails(pModel_->screenDetails);
    watch(pModel_, &SpincupMainPM::currentPageChanged, modelWatches_,
          [this] { viewstack_.setSelectedIndex(pModel_->currentPage()); });
    // The title and the way back are those of the page on show, which stays until the selected one is built.
    watch(&viewstack_, &CBViewStack::selectedChildChanged, modelWatches_, [this] {
        // With no page on show the bar keeps its previous title and way back.
        if (viewstack_.shownIndex() != CBViewStack::NONE)
            topMenu_.setScreenIndex(viewstack_.shownIndex());
    });
}

void SpincupMainContainer::init()
{
    pModel_->handleShow();
    routeActions();
    showBalance(*pModel_->cashAccount(), cashBox_, modelWatches_);
    showBalance(*pModel_->goldAccount(), goldBox_, modelWatches_);
    mainModel().setMainContainer(this);
}

void SpincupMainContainer::detachModel()
{
    // The watches go first, since their lambdas read `pModel_` and the model's accounts, which
    // must not be reached once the pointer is null.
    modelWatches_.clear();
    topMenu_.setPModel(nullptr);
    topMenu_.setScreenDetails({});
    pModel_ = nullptr;
}

void SpincupMainContainer::routeActions()
{
    const auto forward = &SpincupMainContainer::actionEventHandler;
    for (const auto& screen : screens_)
        connect(screen.get(), &Screen::topMenuBarAction, this, forward);
    connect(topMenu_.backButton(), &TopMenuBackButton::topMenuBarAction, this, forward);
    connect(&playerBar_, &SpincupTopMenuPlayerBar::topMenuBarAction, this, forward);
    // The button bar gets the other handler: `forward` would hand it back the very event that it
    // had just emitted.
    connect(&topMenu_.buttonBar(), &TopMenuButtonBar::topMenuBarAction, this,
            &SpincupMainContainer::topMenuActionHandler);
}

void SpincupMainContainer::actionEventHandler(const TopMenuActionEvent& event)
{
    topMenu_.buttonBar().dispatchEvent(event);
}

void SpincupMainContainer::topMenuActionHandler(const TopMenuActionEvent& event)
{
    if (externalCallback)
        externalCallback(event.actionType);
}

SpincupLoginScreen& SpincupMainContainer::tourneyLoginScreen() const
{
    // The cast is unchecked and relies on `makePages` putting the login screen at this index; `at`
    // throws if the list is too short.
    return static_cast<SpincupLoginScreen&>(*screens_.at(SpincupModel::SPINCUP_LOGIN_SCREEN));
}

void SpincupMainContainer::hwButtonHandler(HardwareKey key)
{
    if (KVNPopupManager::isTypeOpen(PopupType::UPGRADE_NEEDED_POPUP)) {
        Logging::info("SpincupMainContainer.hwButtonHandler(): ignore buttons on upgrades");
        return;
    }
    switch (key) {
    case HardwareKey::HOME: return openHome();
    case HardwareKey::MENU: return clickHandler(TopMenuAction::OPEN_MENU);
    case HardwareKey::BACK: return goBack();
    }
}

// BACK does the first thing that applies: leave the cashier, quit from an exit popup, close the
// current popup, or follow the page's back link. With none of these it has no effect.
void SpincupMainContainer::goBack()
{
    if (tourneyModel().tourneysUniverseCurrentPage() == SpincupModel::SPINCUP_CASHIER_SCREEN) {
        tourneyModel().navigateFromCashierScreen();
        return;
    }
    // No return follows: should the quit call come back, the popup is closed below like any other.
    if (isExitPopupOpen())
        quitApplication("SpincupMainContainer.hwButtonHandler(): Error exiting: ");
    if (KVNPopupManager::closeCurrentPopup())
        return;
    // Goes by the selected page, whereas the bar's title goes by the one on show; the two differ
    // while a selected page is still being built.
    const ScreenVO* screen = getScreen(topMenu_.screenDetails(), viewstack_.selectedIndex());
    if (screen && screen->backLinkAction)
        clickHandler(*screen->backLinkAction);
}

void SpincupMainContainer::testGeneralErrorPopup()
{
    mainModel().errorPopup().show("test_error");
}

void SpincupMainContainer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The bar's height comes off the stack: a container of 960 by 660 leaves it 960 by 600,
    // starting at y = 60.
    viewstack_.setSize({width(), height() - TOP_MENU_HEIGHT});
    // Null until the constructor's last step, so an earlier change of size must pass it by.
    if (topMenuView_)
        topMenuView_->setSize({width(), TOP_MENU_HEIGHT});
}

} // namespace spincup

/*
 * Builds the columns of labelled buttons once, in the constructor, and finds a button by column
 * and row when its label is read or it is pressed. A button is a text with a closure; the small
 * factories at the top make the closures for recurring cases: opening a popup, putting a sample
 * message into the model first, or calling the main view. Building a column opens nothing, since
 * the closures reach the models at the press. Columns whose buttons need the page or its shortcuts
 * are made by the member functions that are not static.
 */
#include "screens/boards/developer/SpincupTestScreen.h"

#include "core/values/TaskResult.h"
#include "platform/runtime/Logging.h"
#include "popups/tournament/messages/SpincupPlayerMessagePopupFB.h"
#include "popups/tournament/notices/PlayNotices.h"
#include "popups/tournament/notices/Refusals.h"
#include "popups/tournament/notices/SpincupChangeNicknamePopupFB.h"
#include "popups/tournament/offers/SpincupSpecialOfferPopupFB.h"
#include "popups/tournament/purchases/PurchasePopups.h"
#include "popups/tournament/purchases/SpincupRegisterPopupFB.h"
#include "screens/base/IMainView.h"
#include "screens/boards/developer/SampleMessages.h"
#include "screens/boards/developer/StorageWalk.h"
#include "server/bridge/KVNExtensionServer.h"
#include "server/model/MainModel.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

using Action = std::function<void()>;

constexpr AmountVO SAMPLE_CREDITS(10'000);
constexpr auto SAMPLE_SUPPORT_CODE = "TEST";

// The arguments are taken and captured by value, because the press comes long after the caller's
// own variables are gone. A pressed button hands the same stored values to a new call of
// openPopup, so it can be pressed again.
template <typename SamplePopup>
Action opens(auto... arguments)
{
    return [=] { openPopup<SamplePopup>(arguments...); };
}

// Positions count from 0 although the labels count from 1: "buyPowerUp1" asks for position 0. The
// list is read at the press, so the popup shows whatever power-up then stands there.
Action offersPowerUp(int position)
{
    return [=] { openPopup<SpincupBuyPowerUpPopupFB>(*tourneyServer().powerUps().list().at(position)); };
}

// Takes a pointer to a member function, so that one closure serves any request without arguments.
// The view is looked up at the press, and without one the press does nothing.
Action asksMainView(void (IMainView::*request)())
{
    return [=] {
        if (auto* view = ProcessScope::find<IMainView>())
            (view->*request)();
    };
}

/// False while the server has sent no list of messages.
bool replaceMessages(std::shared_ptr<PlayerMessageVO> sample)
{
    const auto& messages = mainModel().playerMessages();
    // The sample takes the place of the whole list, so messages that were waiting in it are
    // dropped. Without a list there is nowhere to put the sample, and callers must then open no
    // popup.
    if (messages)
        messages->array = {std::move(sample)};
    return messages != nullptr;
}

// Takes the function that makes the sample, not the sample, and calls it at the press. The popup
// gets no message as an argument, so the model must hold the sample before it opens.
Action queues(std::shared_ptr<PlayerMessageVO> (*makeSample)())
{
    return [=] {
        if (replaceMessages(makeSample()))
            openPopup<SpincupPlayerMessagePopupFB>();
    };
}

void showSpecialOffer()
{
    // The pointer is copied into the list, not moved, because the sample's product is still read
    // for the popup afterwards. The sample must have a product, as it is dereferenced unchecked.
    if (const auto sample = samples::specialOffer(); replaceMessages(sample))
        openPopup<SpincupSpecialOfferPopupFB>(*sample->product);
}

void showInstallReferrer()
{
    const OptionalText referrer = KVNExtensionServer::getInstallReferrer();
    Logging::debug("Install referrer : ", referrer);
    mainModel().errorPopup().show("", ExternalMessageOption::RELOAD_OPTION_BROWSER, concat("ref:", referrer),
                                  true);
}

void showEndSoonWarning()
{
    // The popup takes the countdown as an argument, so the countdown must exist first and starts
    // without a parent. Once open, the popup becomes the parent and deletes the countdown along
    // with itself.
    auto* countdown = new CountDownTimer("TourneyDetailCountdown");
    countdown->setParent(openPopup<SpincupEndSoonWarningPopupFB>(countdown));
}

void showSessionError()
{
    // The code is the request's name, an underscore and the result as a number; the braces turn
    // the constant into an int, so its value is shown and not its name.
    mainModel().errorPopup().show(
        concat(SpincupGetAvailableLeaderboardsRequest::requestName, "_", int{TaskResult::SESSION_NOT_FOUND}),
        ExternalMessageOption::RELOAD_OPTION_BROWSER, "Your session has expired.\nPress OK to reload.");
}

void goToLogin()
{
    tourneyModel().navigateToLoginScreen();
    // The second pair of parentheses runs the new action at once. Going through asksMainView
    // reuses its check for a missing view.
    asksMainView (&IMainView::resetLoginScreen)();
}

} // namespace

// The column makers read members that must already be set: miscColumn copies shortcuts_.logIn into
// a closure. Members are initialised in the order of their declaration, so shortcuts_ has to stay
// declared before columns_. Some closures also keep the address of this page, which holds because
// the page owns them.
SpincupTestScreen::SpincupTestScreen(Shortcuts shortcuts)
    : Screen("Spincup.Screens.Boards/SpincupTestView"),
      shortcuts_(std::move(shortcuts)), columns_{miscColumn(), messageColumn(), noticeColumn(),
                                                 purchaseColumn(), shortcutColumn()}
{}

const SpincupTestScreen::TestButton& SpincupTestScreen::button(int column, int row) const
{
    // Column 2, row 3 becomes indices 1 and 2, which is "msgUpgrade". A number below 1 or past the
    // end makes at() throw std::out_of_range; 0 turns into a huge index and is caught in the same
    // way.
    return columns_.at(static_cast<std::size_t>(column - 1)).at(static_cast<std::size_t>(row - 1));
}

SpincupTestScreen::Column SpincupTestScreen::miscColumn() const
{
    // The order of the entries is the order of the rows, so inserting one shifts the row numbers
    // of those after it.
    return {
        {"ChangeNick", opens<SpincupChangeNicknamePopupFB>(shortcuts_.logIn)},
        {"InstallRef", showInstallReferrer},
        {"buyPowerUp1", offersPowerUp(0)},
        {"buyPowerUp2", offersPowerUp(1)},
        {"buyPowerUp3", offersPowerUp(2)},
        {"buyPowerUp4", offersPowerUp(3)},
        {"buyPowerUp5", offersPowerUp(4)},
        {"powerNotNow", opens<SpincupPowerNotAllowedPopupFB>()},
    };
}

SpincupTestScreen::Column SpincupTestScreen::messageColumn()
{
    return {
        {"msgSettledTourney", queues(samples::settledTourney)},
        {"msgMarketing", queues(samples::marketing)},
        {"msgUpgrade", queues(samples::upgrade)},
        {"msgWelcome", queues(samples::welcome)},
        {"msgLbWin", queues(samples::leaderboardWin)},
        {"msgSpBonus", queues(samples::specialBonus)},
        {"msgInfo", queues(samples::info)},
        {"msgSpecialOffer", showSpecialOffer},
    };
}

SpincupTestScreen::Column SpincupTestScreen::noticeColumn()
{
    return {
        {"betTooBig1", opens<SpincupBetTooBigPopupFB>(true)},
        {"betTooBig2", opens<SpincupBetTooBigPopupFB>(false)},
        {"tEndNoPrize", opens<SpincupEndPopupFB>(SpincupEndPopupFB::NO_PRIZE_WON)},
        {"tEndTPrize", opens<SpincupEndPopupFB>(SpincupEndPopupFB::TOURNEY_PRIZE_WON)},
        {"tEndClosed", opens<SpincupEndPopupFB>(SpincupEndPopupFB::TOURNEY_CLOSED)},
        {"tEndfull", opens<SpincupEndPopupFB>(SpincupEndPopupFB::TOURNEY_FULL)},
        {"tEndSoon", showEndSoonWarning},
        {"gameOver", opens<SpincupGameOverPopupFB>()},
        {"exit", asksMainView(&IMainView::openExitPopup)},
        {"exitOffer", asksMainView(&IMainView::openExitOfferPopup)},
    };
}

SpincupTestScreen::Column SpincupTestScreen::purchaseColumn()
{
    // Made once, while the page is constructed, and handed to both welcome buttons, which
    // therefore differ just in their first argument.
    const auto prizes = SpincupPrizeLimitVO::generateDummyData();
    return {
        {"AutoRebuy", [this] { showAutoRebuy(); }},
        {"tRegister", opens<SpincupRegisterPopupFB>()},
        {"welcomeNoPrize", opens<SpincupWelcomeToPlayPopupFB>(false, SAMPLE_CREDITS, prizes)},
        {"welcomeTPrize", opens<SpincupWelcomeToPlayPopupFB>(true, SAMPLE_CREDITS, prizes)},
        {"notEnough1", opens<SpincupNotEnoughFundsPopupFB>(Currency(Currency::CASH))},
        {"notEnough2", opens<SpincupNotEnoughFundsPopupFB>(Currency(Currency::GOLD))},
        {"defaultError", [] { mainModel().errorPopup().show(SAMPLE_SUPPORT_CODE); }},
        {"defaultFault", [] { mainModel().errorPopup().showConnectionLost(SAMPLE_SUPPORT_CODE); }},
        {"sessionError", showSessionError},
    };
}

SpincupTestScreen::Column SpincupTestScreen::shortcutColumn() const
{
    return {
        {"Login Screen", goToLogin},
        {"Cashier recover", [this] { recoverInCashier(); }},
        {"Delete app files", [] { StorageWalk::loadGeneric(StorageWalk::DELETE); }},
        {"Load Generic", [] { StorageWalk::loadGeneric(StorageWalk::LIST); }},
        {"Delete rkms", [] { StorageWalk::loadGeneric(StorageWalk::DELETE, ".rkm"); }},
    };
}

/// The play screen takes the placement back with the next machine that it shows.
void SpincupTestScreen::showAutoRebuy()
{
    SpincupAutoRebuyHandler& handler = tourneyServer().autoRebuyHandler();
    // The handler belongs to the tourney server and not to this page, so it is placed against this
    // page before it is told to show.
    handler.placeRelativeTo(this);
    handler.showAutoRebuy(SAMPLE_CREDITS);
}

void SpincupTestScreen::recoverInCashier() const
{
    // The restore is requested before the page changes. The shortcut must have been set, since
    // calling an empty std::function throws.
    shortcuts_.restorePurchase();
    tourneyModel().navigateToCashierScreen();
}

} // namespace spincup

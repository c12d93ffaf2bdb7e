/*
 * Keeps the current page and the one before it, and sends page changes through one setter that
 * applies the login rule.
 */
#include "tournament/lobby/SpincupNavigation.h"

#include "server/model/MainModel.h"

namespace spincup {
namespace {

// Also true for the login screen itself, which does no harm, since the replacement is that same
// screen.
bool needsLogin(SpincupNavigation::Page page)
{
    using enum SpincupNavigation::Page;
    return page != SPINCUP_HARROWFIN_SCREEN && page != SPINCUP_HELP_SCREEN && page != SPINCUP_TEST_SCREEN;
}

} // namespace

void SpincupNavigation::setTourneysUniverseCurrentPage(Page page)
{
    if (page == currentPage_)
        return;
    if (needsLogin(page) && !mainModel().isLoggedIn())
        page = SPINCUP_LOGIN_SCREEN;
    // Tests the page after the login rule, so a request for the play screen that ends at the login
    // screen emits this too. Listeners still read the old page here.
    if (page != SPINCUP_PLAY_SCREEN && page != SPINCUP_DETAILS_SCREEN)
        Q_EMIT leavingTourney();
    previousPage_ = std::exchange(currentPage_, page);
    Q_EMIT tourneysUniverseCurrentPageChanged();
}

void SpincupNavigation::navigateFromCashierScreen()
{
    if (currentPage_ == SPINCUP_CASHIER_SCREEN)
        navigateToMainLobbyScreen();
}

void SpincupNavigation::navigateFromHarrowfinScreen()
{
    // From the lobby (0) to this screen (12), `previousPage_` is 0, so this shows 0 again, subject
    // to the login rule.
    if (currentPage_ == SPINCUP_HARROWFIN_SCREEN)
        show(previousPage_);
}

} // namespace spincup

#include "cashier/SpincupCashierScreen.h"

#include "cashier/SpincupCashierScreenPM.h"
#include "platform/runtime/ProcessScope.h"

namespace spincup {

SpincupCashierScreen::SpincupCashierScreen(SpincupCashierScreenPM& pModel)
    : Screen("Spincup.Cashier/SpincupCashierView"), pModel_(pModel)
{
    // The flag stays set while the player chooses, when the indicator would only turn behind the window.
    const auto update = [this] { setBusy(pModel_.busyFlag() && pModel_.isWaitingToOpen()); };
    connect(&pModel_, &SpincupCashierScreenPM::busyFlagChanged, this, update);
    connect(&pModel_, &SpincupCashierScreenPM::windowOpened, this, update);
}

QString SpincupCashierScreen::notice()
{
    const Billing* billing = ProcessScope::find<Billing>();
    return billing ? billing->notice() : QString();
}

void SpincupCashierScreen::showHandler()
{
    pModel_.handleShow();
    pModel_.initService();
}

void SpincupCashierScreen::hideHandler()
{
    pModel_.pauseService();
}

} // namespace spincup

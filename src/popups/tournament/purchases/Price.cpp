/*
 * Tests a price against the player's account and words it for a popup.
 */
#include "popups/tournament/purchases/Price.h"

#include "core/StaticUtils.h"
#include "server/model/MainModel.h"

namespace spincup {

bool Price::checkBalance() const
{
    const auto accounts = mainModel().accounts();
    if (!amount || !currency || !accounts)
        return false;
    // getAccount() is dereferenced unchecked below, so the account has to be there first.
    if (!accounts->hasAccount(*currency))
        accounts->addAccount(*currency);
    return accounts->getAccount(*currency)->balance() >= *amount;
}

PopupLine Price::costLine() const
{
    return {"Cost: ", currencySymbol(currency), StaticUtils::formatNumberNoDecimals(amount)};
}

} // namespace spincup

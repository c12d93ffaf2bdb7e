/*
 * Stores a new balance before announcing it, so that listeners read the new value; a negative one
 * is logged but kept.
 */
#include "core/values/AccountBalanceVO.h"

#include "platform/runtime/Logging.h"

namespace spincup {

void AccountBalanceVO::setBalance(AmountVO balance)
{
    balance_ = balance;
    if (balance.isNegative())
        Logging::info("AccountBalanceVO::balance: WARNING negative balance set: ", balance);
    Logging::debug("AccountBalanceVO.balance = ", balance, ", for account ", currency_);
    Q_EMIT balanceChanged();
}

} // namespace spincup

#pragma once

#include "core/values/AmountVO.h"
#include "core/values/Currency.h"

#include <QObject>

namespace spincup {

/// The live balance of one of the player's accounts. Every assignment is announced, equal or not.
class AccountBalanceVO : public QObject {
    Q_OBJECT

public:
    AccountBalanceVO(Currency currency, AmountVO balance) : currency_(currency), balance_(balance) {}

    Currency currency() const { return currency_; }
    AmountVO balance() const { return balance_; }
    void setBalance(AmountVO balance);

    void addAmount(AmountVO amount) { setBalance(balance_ + amount); }
    void subAmount(AmountVO amount) { setBalance(balance_ - amount); }
    void addCents(double cents) { addAmount(AmountVO(cents)); }

Q_SIGNALS:
    void balanceChanged();

private:
    Currency currency_;
    AmountVO balance_;
};

} // namespace spincup

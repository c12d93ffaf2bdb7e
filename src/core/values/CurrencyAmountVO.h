#pragma once

#include "core/values/AmountVO.h"
#include "core/values/Currency.h"

namespace spincup {

/// An amount with its currency, as prize lists hold them.
struct CurrencyAmountVO {
    std::optional<Currency> currency;
    std::optional<AmountVO> amount;

    QString toString() const { return concat("CurrencyAmountVO: currency=", currency, ", amount=", amount); }

    SPINCUP_RECORD(CurrencyAmountVO, currency, amount)
};

} // namespace spincup

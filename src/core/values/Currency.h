#pragma once

#include "core/values/Enumeration.h"
#include "platform/runtime/Text.h"

namespace spincup {

/// What an amount is counted in. Tournaments use cash and gold.
class Currency : public Enumeration<Currency> {
public:
    enum Row { FUNMON, USD, EUR, CASH, GOLD, POINTS, FB_CREDIT, DEFAULT = FUNMON };

    constexpr Currency(Row row = DEFAULT) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();
    static std::optional<Currency> getCurrency(int code) { return getType(code); }
    static std::optional<Currency> getCurrencyFromLabel(const QString& label)
    {
        return getTypeFromLabel(label);
    }

    /// The name of the currency's picture in the art folder; only cash, gold and points have one.
    static OptionalText getIcon(int code);
    OptionalText icon() const { return getIcon(data_); }

    SPINCUP_RECORD(Currency, data_)
};

} // namespace spincup

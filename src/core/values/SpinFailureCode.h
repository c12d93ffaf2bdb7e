#pragma once

#include "core/values/Enumeration.h"

namespace spincup {

/// Why a machine refused to place a spin.
class SpinFailureCode : public Enumeration<SpinFailureCode> {
public:
    enum Row { UNKNOWN_FAILURE, NOT_ENOUGH_CREDITS, TOO_LARGE_BET };

    constexpr SpinFailureCode(Row row = UNKNOWN_FAILURE) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();
};

} // namespace spincup

#pragma once

#include "core/values/Enumeration.h"

namespace spincup {

/// What a reload request asks the host to reload.
class ExternalMessageOption : public Enumeration<ExternalMessageOption> {
public:
    enum Row { DEFAULT_OPTION, RELOAD_OPTION_APP, RELOAD_OPTION_BROWSER };

    constexpr ExternalMessageOption(Row row = DEFAULT_OPTION) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();
};

} // namespace spincup

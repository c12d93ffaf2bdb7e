#pragma once

#include "core/values/Enumeration.h"

namespace spincup {

/// The state of an instance, as the server reports it.
class SpincupStatus : public Enumeration<SpincupStatus> {
public:
    enum Row {
        INACTIVE,
        WAITING,
        ANNOUNCED,
        REGISTERING,
        READY,
        PLAYING,
        FINISHED,
        CANCELLED,
        STOPPED,
        CLOSING,
        REMOVE,
        FULL
    };

    /// A state that has not been told.
    constexpr SpincupStatus() : Enumeration(-1) {}
    constexpr SpincupStatus(Row row) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();
    static QString getDesc(int code) { return getDescription(code); }

    SPINCUP_RECORD(SpincupStatus, data_)
};

} // namespace spincup

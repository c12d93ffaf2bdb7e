#pragma once

#include "platform/amf/Record.h"
#include "platform/runtime/Text.h"

namespace spincup {

/// One of the game servers that the channels can be switched to.
struct SlaveServerDataVO {
    int slaveServerID = 0;
    QString publicIP;

    QString toString() const
    {
        return concat("SlaveServerDataVO: slaveServerID=", slaveServerID, " publicIP=", publicIP);
    }

    SPINCUP_RECORD(SlaveServerDataVO, slaveServerID, publicIP)
};

} // namespace spincup

#pragma once

#include "core/values/AmountVO.h"
#include "platform/runtime/Logging.h"
#include "server/model/AbstractPM.h"

namespace spincup {

/// A machine's configuration and its winnings. The play screen itself works with `SpincupDetailsScreenPM`.
class SpincupPlayScreenPM final : public AbstractPM {
    Q_OBJECT
    SPINCUP_OBSERVABLE(QString, configXML, setConfigXML, {})
    SPINCUP_OBSERVABLE(AmountVO, winbox, setWinbox, {})

public:
    SpincupPlayScreenPM()
    {
        connect(this, &SpincupPlayScreenPM::configXMLChanged, this,
                [this] { Logging::debug("xml -> ", configXML_); });
    }
};

} // namespace spincup

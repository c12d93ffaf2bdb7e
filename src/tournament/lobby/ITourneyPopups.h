#pragma once

#include "core/values/AmountVO.h"
#include "core/values/Currency.h"

#include <QPointF>

namespace spincup {

/// The popups that registering opens, as start-up provides them to the `ProcessScope`.
class ITourneyPopups {
public:
    virtual ~ITourneyPopups() = default;

    virtual void showNotEnoughFunds(Currency currency) = 0;
    virtual void showTourneyClosed() = 0;
    virtual void showTourneyFull() = 0;

    /// The notice of an automatic play-on, which closes by itself. `scenePoint` is in the window's
    /// coordinates.
    virtual void showAutoRebuy(AmountVO credits, QPointF scenePoint) = 0;
    /// Closes that notice, if it is open.
    virtual void hideAutoRebuy() = 0;
};

} // namespace spincup

#pragma once

#include "machine/contract/SlotResults.h"
#include "tournament/lobby/SpincupVO.h"

#include <QPointer>
#include <QQuickItem>

#include <set>

namespace spincup {

class SpincupNavigation;
class SpincupServer;

/// Buys the next play-on by itself, one at a time, in the instances where the player has asked for that.
/// The choice ends with the player's session.
class SpincupAutoRebuyHandler : public QObject {
public:
    SpincupAutoRebuyHandler(const SpincupServer& server, const SpincupNavigation& navigation);

    /// False when the instance was chosen already.
    bool addAutoRebuyId(double tourneyID);
    bool hasAutoRebuyId(double tourneyID) const { return autoRebuyIds_.contains(tourneyID); }

    /// For a spin that the credits did not cover. True when automatic play-on sees to it.
    bool attemptAutoRebuy(const TourneyPtr& tourney);
    /// Plays on when the balance no longer exceeds what the last spin cost.
    void handleSpinDone(const SpinResultPtr& spinResult);
    void setNextSpinCostAmount(AmountVO cost) { nextSpinCostAmount_ = cost; }
    /// Some registration has come to an end, whichever way.
    void setRegistrationDone() { isRegistering_ = false; }

    /// The notice of added credits shows on `item`, and not at all without one.
    void placeRelativeTo(QQuickItem* item) { parentDO_ = item; }
    void showAutoRebuy(AmountVO credits);
    void hideAutoRebuy();

private:
    bool areCreditsUsedUp(const SlotSpinResultVO& spinResult) const;

    const SpincupServer& server_;
    const SpincupNavigation& navigation_;
    std::set<double> autoRebuyIds_;
    bool isRegistering_ = false;
    AmountVO nextSpinCostAmount_;
    QPointer<QQuickItem> parentDO_;
};

} // namespace spincup

#pragma once

#include "tournament/lobby/SpincupVO.h"

namespace spincup {

/// The player's winnings as the play screen shows them. They trail the server's while a win is counted up,
/// and are celebrated when they first reach the prize cut-off.
class TourneyWinnings : public QObject {
    Q_OBJECT
    /// Zero until a machine starts.
    SPINCUP_OBSERVABLE(AmountVO, amount, setAmount, {})

public:
    /// Also counts what no machine has shown yet.
    bool isPrizeWonIn(const SpincupVO& tourney) const;

    void countUpHandler(AmountVO winnings);
    void spinDoneHandler();
    void bonusGameFinishedHandler();
    /// Takes a score that an answer lost on the way left unshown, unless a bonus game on the machine is still
    /// to count its picks up.
    void statusListedHandler();

private:
    void celebrateCrossing(AmountVO winnings) const;
    void takeSettledWinnings();
};

} // namespace spincup

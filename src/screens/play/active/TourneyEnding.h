#pragma once

#include "screens/play/active/TourneyWinnings.h"

namespace spincup {

/// The end of the active tournament: declared when the time is up, carried out once no spin is running.
class TourneyEnding : public QObject {
    Q_OBJECT

public:
    explicit TourneyEnding(const TourneyWinnings& winbox) : winbox_(winbox) {}

    /// Switches the machine's buttons off, and carries the end out if it can.
    void declare();
    /// Does nothing unless an end is pending and no spin is running.
    void handleTourneyEnd();
    /// Forgets a pending end, whose tournament is no longer the active one.
    void drop() { tourneyComplete_ = false; }

Q_SIGNALS:
    void ended(const spincup::TourneyPtr& tourney);

private:
    const TourneyWinnings& winbox_;
    bool tourneyComplete_ = false;
};

} // namespace spincup

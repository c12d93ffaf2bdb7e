#pragma once

#include "popups/tournament/notices/PlayNotices.h"
#include "practice/Basics.h"
#include "simulation/Diary.h"
#include "simulation/FaultyNetwork.h"
#include "support/application/RunningApplication.h"

namespace spincup {

/// Holds the client's word at the end of a tournament to what the server pays: the end notice tells of a
/// prize exactly when the server pays a trophy for the player's entry, unless the client could not know its
/// figures, an answer to one of its plays having been lost or a lie believed, or the server having finished a
/// bonus game that was still open at the end, whose picks the client never sees. What it finds fails the
/// current test.
class PrizeNotices : public QObject {
public:
    PrizeNotices(RunningApplication& app, const FaultyNetwork& network, Reach& reach);

private:
    struct Notice {
        practice::PlayerId player;
        double tourneyId;
        bool tellsOfPrize = false;
        /// The score that the client holds at the end, by which it tells of a prize.
        AmountVO score;
    };

    void read(const QPointer<SpincupEndPopupFB>& popup, Notice notice, int triesLeft);
    /// Once the server has settled the entry, which it may do a little later than the client ends it.
    void compare(const Notice& notice, int triesLeft);

    RunningApplication& app_;
    const FaultyNetwork& network_;
    Reach& reach_;
};

} // namespace spincup

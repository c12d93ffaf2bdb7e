#pragma once

#include "popups/tournament/notices/NoticePopup.h"

namespace spincup {

/// Greets the player at the machine and names the next goal.
class SpincupWelcomeToPlayPopupFB : public NoticePopup {
    Q_OBJECT

public:
    /// `credits` are those left if `prizeWon`, else the score that wins the prize.
    SpincupWelcomeToPlayPopupFB(bool prizeWon, AmountVO credits,
                                const std::optional<SpincupPrizeLimitVO>& staticPrizeData,
                                CloseHandler externalCloseHandler = {});
};

/// Congratulates the player whose winnings have just reached the cut-off.
class SpincupPrizeWonPopupFB : public NoticePopup {
    Q_OBJECT

public:
    /// Without `prizes`, it shows those of the active tournament.
    explicit SpincupPrizeWonPopupFB(const std::optional<SpincupPrizeLimitVO>& prizes = {});
};

/// Tells that a tournament is over for the player, or has turned the player away.
class SpincupEndPopupFB : public NoticePopup {
    Q_OBJECT

public:
    enum ContentType { NO_PRIZE_WON = 1, TOURNEY_PRIZE_WON, TOURNEY_CLOSED, TOURNEY_FULL };

    explicit SpincupEndPopupFB(int contentType);
};

} // namespace spincup

/*
 * Gives each kind of message a type whose constructor fills in a `PopupContent`. The types add no
 * fields, so the inherited `showIn` works on them unchanged.
 */
#pragma once

#include "core/values/PlayerMessages.h"
#include "popups/tournament/content/PopupContent.h"

// What the window of each kind of message shows.

namespace spincup {

struct PlayerLottoPopupContentFB : PopupContent {
    explicit PlayerLottoPopupContentFB(const PlayerLottoMessageVO& message);
};

// Its words are fixed, so it needs no message.
struct SpincupPlayerWelcomePopupContentFB : PopupContent {
    SpincupPlayerWelcomePopupContentFB();
};

struct SpincupPlayerLbWinPopupContentFB : PopupContent {
    explicit SpincupPlayerLbWinPopupContentFB(const SpincupLBWinMessageVO& message);
};

// Looks its tournament up while it is constructed, so what it shows depends on the definitions
// known at that moment.
struct SpincupPrizePaidPopupContentFB : PopupContent {
    explicit SpincupPrizePaidPopupContentFB(const TourneyRankMessageVO& message);
};

struct SpincupPlayerSpecialBonusPopupContentFB : PopupContent {
    explicit SpincupPlayerSpecialBonusPopupContentFB(const PlayerSpecialBonusMessageVO& message);
};

struct SpincupPlayerInfoPopupContentFB : PopupContent {
    explicit SpincupPlayerInfoPopupContentFB(const PlayerInfoMessageVO& message);
};

} // namespace spincup

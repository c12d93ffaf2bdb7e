#pragma once

#include "core/values/PlayerMessages.h"
#include "popups/tournament/content/PopupContent.h"

// What the window of each kind of message shows.

namespace spincup {

PopupContent contentOf(const PlayerLottoMessageVO& message);
PopupContent contentOf(const PlayerWelcomeMessageVO& message);
PopupContent contentOf(const SpincupLBWinMessageVO& message);
PopupContent contentOf(const TourneyRankMessageVO& message);
PopupContent contentOf(const PlayerSpecialBonusMessageVO& message);
PopupContent contentOf(const PlayerInfoMessageVO& message);

} // namespace spincup

#include "tournament/play/PlayEvents.h"

#include "platform/runtime/Logging.h"

namespace spincup {

SpincupSpinEvent::SpincupSpinEvent(SpincupSpinVO spin)
    : ControllerEvent(SPINCUP_SPIN), spinVO(std::move(spin))
{
    Logging::debug("SpincupSpinEvent(tourneyPlayerID=", spinVO.tourneyPlayerID, ", bet=", spinVO.bet.total(),
                   ", hold=", spinVO.hold, ", useFreeSpin=", spinVO.useFreeSpin,
                   ", numberOfSpins=", spinVO.numberOfSpins, ")");
}

SpincupNudgeEvent::SpincupNudgeEvent(int registrationId, SlotBet lastBet, bool upwards, int reel)
    : ControllerEvent(SPINCUP_NUDGE), tourneyPlayerID(registrationId), bet(std::move(lastBet)), up(upwards),
      nudgeReel(reel)
{
    Logging::debug("SpincupNudgeEvent(tourneyPlayerID=", tourneyPlayerID, ", bet=", bet.total(), ", up=", up,
                   ", nudgeReel=", nudgeReel, ")");
}

SpincupBonusClickEvent::SpincupBonusClickEvent(SpincupBonusClickVO click)
    : ControllerEvent(SPINCUP_BONUS_CLICK), clickVO(click)
{
    Logging::debug("SpincupBonusClickEvent(tourneyPlayerID=", click.tourneyPlayerID,
                   ", clickFieldID=", click.clickFieldID, ")");
}

SpincupBuyPowerUpEvent::SpincupBuyPowerUpEvent(int registrationId, SpincupPowerUpRpcVO entry)
    : ControllerEvent(TOURNEY_BUY_POWERUP), tourneyPlayerID(registrationId), powerUp(std::move(entry))
{
    Logging::debug("SpincupBuyPowerUpEvent(tourneyPlayerID=", tourneyPlayerID, ", ", powerUp, ")");
}

} // namespace spincup

/*
 * Works out the request for a Nuclear batch from the machine's text properties, and builds the
 * events that carry play requests. Each event takes over its data and writes it to the debug log
 * when constructed, before anyone dispatches it.
 */
#include "tournament/play/PlayEvents.h"

#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"

namespace spincup {

SpincupSpinVO nuclearBatch(const IServerSlot& machine, int tourneyPlayerID)
{
    // A property the machine does not have is read as empty text.
    const auto text = [&](const char* property) { return machine.getProperty(property).value_or(""); };
    const QString lines = text(SlotProperty::PAYLINES);
    const SlotBet bet{.coinSize = AmountVO::parse(text(SlotProperty::COIN_SIZE)),
                      .coins = toInteger(parseNumber(text(SlotProperty::COINS))),
                      .payLines = lines.isEmpty() ? QStringList{"1"} : lines.split(',')};
    const AmountVO credits = AmountVO::parse(text(SlotProperty::CREDITS));
    // A total bet of zero would divide by zero; it counts as paying for no spins, which leaves
    // just the free ones.
    const double affordable = bet.total().cents > 0 ? credits.cents / bet.total().cents : 0;
    const int paidSpins = toInteger(std::clamp<double>(affordable, 0, PowerUpIds::MAX_NUCLEAR_SPINS));
    // Free spins are added after the clamp, so the sum may exceed MAX_NUCLEAR_SPINS. Credits of
    // 1000 cents at a total bet of 100 pay for 10 spins if the limit allows, and 3 free spins make
    // it 13.
    return {.tourneyPlayerID = tourneyPlayerID,
            .loginSessionID = mainModel().sessionID(),
            .bet = bet,
            .useFreeSpin = true,
            .numberOfSpins = toInteger(paidSpins + parseNumber(text(SlotProperty::FREE_SPINS))),
            .isNuclear = true};
}

SpincupSpinEvent::SpincupSpinEvent(SpincupSpinVO spin)
    : ControllerEvent(SPINCUP_SPIN), spinVO(std::move(spin))
{
    // Reads the member, because the parameter has been moved from by now.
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

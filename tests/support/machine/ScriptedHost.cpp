/*
 * Records the machine's calls as a server would receive them and replies to bonus picks on demand.
 * A pick waits in openPicks until answerPick or refusePick takes the oldest one, and game_ gathers
 * the winnings until finishBonusGame starts it afresh.
 */
#include "support/machine/ScriptedHost.h"

#include <QDebug>

namespace spincup {

void ScriptedHost::spin(const SlotBet& bet, const std::vector<int>& hold, bool useFreeSpin)
{
    requests.push_back({bet, hold, useFreeSpin});
    note("spin");
}

void ScriptedHost::nudge(const SlotBet& bet, int nudgeReel)
{
    requests.push_back({.bet = bet, .nudgeReel = nudgeReel});
    note("nudge");
}

void ScriptedHost::spinDone(SpinResultPtr slotSpinResult)
{
    done.push_back(std::move(slotSpinResult));
    note("spinDone");
}

void ScriptedHost::countUpProgress(AmountVO amount)
{
    // Reported to onCall but kept out of calls.
    progress.push_back(amount.cents);
    if (onCall)
        onCall("countUpProgress");
}

void ScriptedHost::clickBonusField(int fieldId)
{
    openPicks.push_back(fieldId);
    note("clickBonusField");
    if (answersPicksAtOnce)
        answerPick();
}

void ScriptedHost::finishBonusGame(const std::optional<SlotBonusClickResultVO>& result)
{
    finishedGames.push_back(result);
    // Reset first, so that whatever the machine does on resuming meets a new game.
    game_ = newGame();
    bonusMachine->resumeAfterBonusGame();
    note("finishBonusGame");
}

void ScriptedHost::answerPick(int value)
{
    if (openPicks.empty())
        return qWarning("No pick waits for an answer");
    const int fieldId = openPicks.front();
    // Taken off before the machine is called, since it may pick again from inside clickResult.
    openPicks.pop_front();
    bonusMachine->clickResult(savedGame(fieldId, value));
}

void ScriptedHost::refusePick()
{
    if (openPicks.empty())
        return qWarning("No pick waits for an answer");
    openPicks.pop_front();
    bonusMachine->clickError("Refused");
}

SlotBonusClickResultVO ScriptedHost::savedGame(int fieldId, int value)
{
    game_.fieldValues.at(static_cast<std::size_t>(fieldId)) = value;
    game_.winAmount = AmountVO::parseNumberValue(value);
    // Winnings add up over the picks: two answers of 20 leave a total worth 40 and, from 3, one
    // click.
    game_.winTotalBonusGame->add(*game_.winAmount);
    game_.fieldId = fieldId;
    --game_.remainingClickCount;
    return game_;
}

SlotBonusClickResultVO ScriptedHost::newGame()
{
    return {.fieldValues = std::vector(32, SlotBonusClickResultVO::UNREVEALED),
            .winTotalBonusGame = AmountVO(),
            .remainingClickCount = 3};
}

void ScriptedHost::note(const QString& call)
{
    calls.append(call);
    if (onCall)
        onCall(call);
}

} // namespace spincup

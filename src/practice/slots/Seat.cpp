/*
 * Keeps the bonus game of a seat: picks are recorded by field, and the total is worked out from
 * them when needed. The winnings receive it once, at the pick that closes the game, whether the
 * player or `settleBonus` makes it.
 */
#include "practice/slots/Seat.h"

#include "practice/Basics.h"
#include "practice/Refusal.h"

namespace spincup::practice {

AmountVO BonusRound::total() const
{
    int sum = 0;
    // Going by field rather than by pick counts a field once, however often it was picked.
    for (int field = 0; field < std::ssize(prizes); ++field)
        sum += isPicked(field) ? prizes[field] : 0;
    return units(sum);
}

SlotBonusClickResultVO BonusRound::view() const
{
    SlotBonusClickResultVO state;
    state.fieldValues.assign(prizes.size(), SlotBonusClickResultVO::UNREVEALED);
    for (const int field : picks) {
        // A negative old value marks a field as still hidden. Picking the same field again
        // therefore shows a win of 0 for that pick.
        const bool isNew = std::exchange(state.fieldValues[field], prizes[field]) < 0;
        state.winAmount = units(isNew ? prizes[field] : 0);
        state.fieldId = field;
    }
    state.winAmount = state.winAmount.value_or(AmountVO());
    state.winTotalBonusGame = total();
    state.remainingClickCount = picksLeft();
    return state;
}

void Seat::pick(int field)
{
    require(bonus.has_value(), TaskResult::NO_BONUS_GAME);
    if (!hasOpenBonus())
        return;
    require(field >= 0 && field < std::ssize(bonus->prizes), TaskResult::PARAMETERS_MISSING);
    bonus->picks.push_back(field);
    if (!hasOpenBonus())
        winnings.add(bonus->total());
}

void Seat::settleBonus()
{
    // The prizes were shuffled when they were dealt, so the first fields are as good as any.
    for (int field = 0; hasOpenBonus(); ++field) {
        if (!bonus->isPicked(field))
            pick(field);
    }
}

} // namespace spincup::practice

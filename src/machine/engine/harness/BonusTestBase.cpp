/*
 * Plays the server's side of a bonus game in memory. Each accepted pick updates `game_` and sends
 * the whole state to the slot before `clickBonusField` returns; a refused one sends an error and
 * costs no pick.
 */
#include "machine/engine/harness/BonusTestBase.h"

#include "platform/runtime/Logging.h"
#include "platform/runtime/Scheduler.h"

#include <array>

namespace spincup {
namespace {

constexpr std::size_t FIELD_COUNT = 32;
constexpr int ALLOWED_CLICK_COUNT = 3;
/// In whole units; the row repeats over the fields.
constexpr std::array FIELD_TEST{0, 20, 30, 40, 100, 200, 500, 1000};

} // namespace

BonusTestBase::BonusTestBase(IServerSlotBonus& slot) : slot_(slot)
{
    Logging::debug("Construct BonusTestBase()");
    reset();
}

void BonusTestBase::clickBonusField(int fieldId)
{
    // A negative id becomes a huge unsigned number, so the upper limit below refuses it too.
    const auto field = static_cast<std::size_t>(fieldId);
    if (gameEnded())
        return slot_.clickError("Bonus game has ended, no more clicks allowed!");
    if (field >= FIELD_COUNT)
        return slot_.clickError(concat("There is no field ", fieldId));
    // Field 11 gives 11 % 8 = 3, which is the value 40.
    game_.fieldValues[field] = FIELD_TEST[field % FIELD_TEST.size()];
    game_.winAmount = AmountVO::parseNumberValue(game_.fieldValues[field]);
    game_.winTotalBonusGame->add(*game_.winAmount);
    --game_.remainingClickCount;
    game_.fieldId = fieldId;
    game_.timeStamp = scheduler().now();
    slot_.clickResult(game_);
}

void BonusTestBase::finishBonusGame(const std::optional<SlotBonusClickResultVO>&)
{
    // Reset before the slot resumes, so a game that it starts during the call finds fresh picks.
    reset();
    slot_.resumeAfterBonusGame();
}

void BonusTestBase::reset()
{
    game_ = {.fieldValues = std::vector(FIELD_COUNT, SlotBonusClickResultVO::UNREVEALED),
             .winTotalBonusGame = AmountVO(),
             .remainingClickCount = ALLOWED_CLICK_COUNT};
}

} // namespace spincup

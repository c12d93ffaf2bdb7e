/*
 * Runs a pick game as a state machine whose picks the host answers. A start resets the game, the
 * end of the intro opens the play field, and each accepted pick goes to the server, whose reply
 * comes back through `clickResult` or `clickError`. When no picks remain, one shared timer carries
 * the game through the closing pause, the results and the exit. `attach` has to come before a
 * start, because the sounds and the formatting of the total are reached through the pointers it
 * sets.
 */
#include "machine/engine/bonus/BonusGame.h"

#include "machine/engine/MachineModel.h"
#include "machine/engine/bonus/OnePickButton.h"
#include "machine/engine/sound/SlotSoundCollection.h"
#include "platform/clips/Graphics.h"
#include "platform/clips/Movie.h"
#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

bool isOpenIn(const SlotBonusClickResultVO& result, int fieldId)
{
    return fieldId < std::ssize(result.fieldValues) &&
           result.fieldValues[static_cast<std::size_t>(fieldId)] >= 0;
}

} // namespace

void BonusResults::showTotal(const QString& total)
{
    if (auto* text = child<TextField>("bonusResultsText"))
        text->setText(total);
}

BonusGame::BonusGame(ClipArt art) : Clip(std::move(art))
{
    setVisible(false);
    stop();
    addEventListener("animationHasFinished", this, &BonusGame::openPlayField);
}

void BonusGame::attach(SlotSoundCollection& slotSound, const MachineModel& model)
{
    slotSound_ = &slotSound;
    model_ = &model;
}

void BonusGame::setTimings(const BonusTimings& timings)
{
    const auto take = [](const char* name, const auto& configured, Milliseconds& setting) {
        // A timing that is not configured leaves the present value in place, at first 2000, 3000
        // or 300 ms.
        if (!configured)
            return;
        setting = *configured;
        Logging::debug("BonusGame.setTimings(): ", name, "=", setting.count());
    };
    take("endgameMillis", timings.endgame, endgameMillis_);
    take("outroMillis", timings.outro, outroMillis_);
    take("nuclearMillis", timings.nuclear, nuclearMillis_);
}

void BonusGame::playAndInit()
{
    if (!begin())
        return;
    play();
    slotSound().stop("ambient");
    slotSound().play("bonusIntro", guarded(this, [this] { endBonusIntroSound(); }));
}

void BonusGame::initBonusGame(const std::optional<SlotBonusClickResultVO>& state)
{
    if (!begin())
        return;
    // The play field opens before the saved state is applied, because `clickResult` ignores
    // whatever comes outside PLAYING.
    openPlayField();
    if (state)
        clickResult(*state);
}

void BonusGame::clickResult(const SlotBonusClickResultVO& result)
{
    if (state_ != State::PLAYING)
        return Logging::debug("BonusGame.clickResult(): No game waits for ", result);
    // Replies carry no pick of their own to match here, so they are taken in the order the picks
    // were sent. A saved state comes with an empty queue.
    if (!openPicks_.empty())
        openPicks_.pop_front();
    // Picks still waiting are taken off the host's count. With 2 remaining and 1 pick still open,
    // `picksLeft_` becomes 1; a negative result is held at 0.
    picksLeft_ = std::max(std::max(result.remainingClickCount, 0) - static_cast<int>(openPicks_.size()), 0);
    clickResult_ = result;
    winTotalBonusGame_ = result.winTotalBonusGame.value_or(winTotalBonusGame_);
    answerArrived(result);
}

void BonusGame::clickError(const QString& message)
{
    Logging::debug("BonusGame.clickError(): ", message);
    if (state_ != State::PLAYING || openPicks_.empty())
        return;
    const int refused = openPicks_.front();
    openPicks_.pop_front();
    ++picksLeft_;
    // Re-arms the closed fields, but not those whose own picks still wait for a reply. The refused
    // pick has already left the queue, so its field is among those re-armed.
    for (const auto& [fieldId, field] : fields_) {
        const bool answered = clickResult_ && isOpenIn(*clickResult_, fieldId);
        if (!answered && field->button() && std::ranges::count(openPicks_, fieldId) == 0)
            field->button()->rearm();
    }
    pickRefused(refused);
}

void BonusGame::nuclearResult(AmountVO result)
{
    if (state_ == State::DESTROYED)
        return;
    winTotalBonusGame_ = result;
    // Without a click result, `leave` hands the server an empty one, and the total is the amount
    // given here.
    clickResult_.reset();
    showResults(nuclearMillis_);
    slotSound().stop("bonusAmbient");
    slotSound().play("nuclearBonus");
}

void BonusGame::destroy()
{
    // The state changes before anything is taken down, so a repeated call does nothing and `begin`
    // turns down a later start.
    if (std::exchange(state_, State::DESTROYED) == State::DESTROYED)
        return;
    clearPlayField();
    finishTimer_.stop();
    bonusServer_ = nullptr;
    setVisible(false);
}

void BonusGame::endBonusIntroSound()
{
    slotSound().play("bonusAmbient");
}

void BonusGame::initPlayField()
{
    gotoAndStop("gameFrame");
    buildFields();
}

Owned<Clip> BonusGame::getBonusWinObject(int)
{
    auto winClip = movie()->createClip(settings.winClipClass);
    if (!winClip)
        Logging::error("Class not found: ", settings.winClipClass);
    return winClip;
}

McButton* BonusGame::getBonusButtonObject(int index)
{
    return child<McButton>(concat("clickField", index));
}

std::unique_ptr<BonusField> BonusGame::createField(McButton& button, Clip* winHolder)
{
    const auto removeDelay =
        settings.removeFieldsWhenClicked ? std::optional(settings.removeDelay) : std::nullopt;
    return std::make_unique<BonusField>(button, winHolder, removeDelay);
}

void BonusGame::reveal(const SlotBonusClickResultVO& result)
{
    slotSound().play("bonusHit");
    showValues(result);
    continueGame(result);
}

void BonusGame::finishGame()
{
    showResults(outroMillis_);
    slotSound().stop("bonusIntro");
    slotSound().stop("bonusAmbient");
    slotSound().play("bonusOutro");
    slotSound().play("ambient");
}

void BonusGame::clearPlayField()
{
    fields_.reset();
    // The list is emptied before the children are removed. A child that has been deleted meanwhile
    // reads as null and is skipped.
    for (DisplayObject* added : std::exchange(playFieldChildren_, {})) {
        if (added)
            removeChild(added);
    }
    fieldsInitialized_ = false;
    openPicks_.clear();
}

void BonusGame::buildFields()
{
    // The flag lasts until `clearPlayField`, so reaching the play field twice in one game keeps
    // the fields and their values. A missing button costs only its own field, and the others keep
    // their numbers.
    if (std::exchange(fieldsInitialized_, true))
        return;
    for (int index = 0; index < settings.fieldCount; ++index) {
        McButton* button = getBonusButtonObject(index);
        if (!button) {
            Logging::error("Button object not found: clickField", index);
            continue;
        }
        button->init(nullptr, [this, index](McButton&) { fieldClick(index); });
        fields_.add(index, createField(*button, addToPlayField(getBonusWinObject(index))));
    }
    fields_.activateAllButtons(true);
}

void BonusGame::showValues(const SlotBonusClickResultVO& result)
{
    fields_.setAllValuesAndStates(result.fieldValues, result.fieldId, settings.playWinAmimation);
    // No pick is wasted on a field that a saved state has opened.
    for (const auto& [fieldId, field] : fields_) {
        if (auto* button = dynamic_cast<OnePickButton*>(field->button()); button && isOpenIn(result, fieldId))
            button->spend();
    }
}

void BonusGame::continueGame(const SlotBonusClickResultVO& result)
{
    // The host's count decides whether the game goes on, while `picksLeft_` decides whether the
    // fields open. With 1 remaining and 1 pick still waiting, `picksLeft_` is 0, so the fields
    // stay off until that reply comes.
    if (result.remainingClickCount > 0)
        return fields_.activateAllButtons(picksLeft_ > 0);
    state_ = State::ENDING;
    fields_.activateAllButtons(false);
    finishTimer_.startOnce(settings.endgameMillis.value_or(endgameMillis_), [this] { finishGame(); });
}

bool BonusGame::begin()
{
    if (state_ == State::DESTROYED)
        return false;
    state_ = State::INTRO;
    // A timer left from an earlier game would otherwise call `finishGame` or `leave` in the middle
    // of the new one.
    finishTimer_.stop();
    clearPlayField();
    clickResult_.reset();
    winTotalBonusGame_ = {};
    picksLeft_ = ALLOWED_CLICK_COUNT;
    setVisible(true);
    prepareArt("results"); // the intro and the picks leave time to decode the largest picture, the total's
    gotoAndStop(1);
    return true;
}

void BonusGame::openPlayField()
{
    // The intro's event and `initBonusGame` both arrive here. An event that comes after the last
    // answer is ignored, so it cannot bring the play field back.
    if (state_ != State::INTRO && state_ != State::PLAYING)
        return;
    state_ = State::PLAYING;
    initPlayField();
}

void BonusGame::fieldClick(int fieldId)
{
    if (state_ != State::PLAYING || picksLeft_ == 0)
        return;
    // The pick is booked before the server hears of it, so a reply given from within
    // `clickBonusField` finds it in the queue.
    --picksLeft_;
    openPicks_.push_back(fieldId);
    if (settings.locksFields || picksLeft_ == 0)
        fields_.activateAllButtons(false);
    slotSound().play("bonusClick");
    startPick(fieldId);
    if (bonusServer_)
        bonusServer_->clickBonusField(fieldId);
}

void BonusGame::showResults(Milliseconds duration)
{
    state_ = State::RESULTS;
    clearPlayField();
    gotoAndStop("results");
    if (auto* results = child<BonusResults>("bonusResults"))
        results->showTotal(model_->format(winTotalBonusGame_));
    else
        Logging::error("BonusGame.showResults(): The game's art has no bonusResults");
    finishTimer_.startOnce(duration, [this] { leave(); });
}

void BonusGame::leave()
{
    state_ = State::HIDDEN;
    setVisible(false);
    // The total is copied because the server's call may lead back here: a new start would reset
    // the member. If that call destroys the game, the check below holds the signal back.
    const AmountVO total = winTotalBonusGame_;
    if (bonusServer_)
        bonusServer_->finishBonusGame(clickResult_);
    if (state_ != State::DESTROYED)
        Q_EMIT finished(total);
}

} // namespace spincup

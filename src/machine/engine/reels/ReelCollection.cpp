/*
 * Runs a machine's reels as one. startSpin() sets off those that are not held and remembers the
 * last of them, stopSpin() hands out the result with growing delays, and each reel reports back
 * through its landed signal. The landing of the remembered reel ends the loop sound and emits
 * `stopped`; the others only make a sound. The reels are kept by index in a sorted map, and both
 * the delays and the choice of the last reel rest on that order.
 */
#include "machine/engine/reels/ReelCollection.h"

#include "machine/engine/sound/SlotSoundCollection.h"
#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

QStringList columnOf(const ReelColumns& result, int index)
{
    // A reel beyond the end of the result gets an empty column.
    return index < std::ssize(result) ? result[static_cast<std::size_t>(index)] : QStringList();
}

} // namespace

void ReelCollection::addInitReel(int index, ReelMc& reel, std::shared_ptr<ReelStrips> strips)
{
    reel.init(slotSound_, std::move(strips));
    // Only a new index is connected. Adding the same reel again initialises it afresh, but a
    // second connection would handle each landing twice.
    if (reels_.emplace(index, &reel).second)
        connect(&reel, &ReelMc::landed, this,
                [this, &reel] { &reel == lastStarted_ ? lastReelStopped() : firstReelsStopped(); });
}

void ReelCollection::setFramesBeweenReels(int minNumberFirst, int betweenNext)
{
    minNumberOfSpinAnims_ = minNumberFirst;
    framesBetweenReels_ = betweenNext;
}

void ReelCollection::startSpin(const std::vector<int>& hold)
{
    logMissingReels("ReelCollection.startSpin(): ReelMc does not typecast correctly!");
    // The loop for free spins is tried first, and the ordinary one plays if play() reports that it
    // did not start.
    if (!freespinMode_ || !slotSound_.play("freespinReelLoop"))
        slotSound_.play("reelLoop");
    lastStarted_ = nullptr;
    for (const auto& [index, reel] : reels_) {
        if (std::ranges::find(hold, index) != hold.end())
            continue;
        reel->startSpin(minNumberOfSpinAnims_);
        // The map runs in ascending order, so this ends as the highest reel that is not held: of
        // reels 0, 1 and 2 with 2 held, it is 1. It stays null if all are held.
        lastStarted_ = reel;
    }
}

void ReelCollection::stopSpin(const ReelColumns& result)
{
    logMissingReels("ReelCollection.stopSpin(): ReelMc does not typecast correctly!");
    // With 10 frames between reels, the delays are 0, 10 and 20, so the reel in lastStarted_ stops
    // last. Held reels get the call too, but ReelMc ignores it unless it is spinning.
    for (const auto& [index, reel] : reels_)
        reel->stopSpin(columnOf(result, index), index * framesBetweenReels_);
    // No landing will come if nothing was started, so the spin is finished here.
    if (!lastStarted_)
        lastReelStopped(); // art without reels still finishes its spins
}

void ReelCollection::nuclear(const ReelColumns& result)
{
    // The reels come to rest without a landing, so nothing else would end the loops.
    stopLoops();
    for (const auto& [index, reel] : reels_)
        reel->nuclear(columnOf(result, index));
}

void ReelCollection::shake(int index)
{
    if (ReelMc* reel = reelAt(index))
        reel->shake();
}

void ReelCollection::stopShaking()
{
    for (const auto& [index, reel] : reels_)
        reel->stopShaking();
}

void ReelCollection::kill()
{
    stopLoops();
    for (const auto& [index, reel] : reels_)
        reel->kill();
}

void ReelCollection::destroy()
{
    logMissingReels("ReelCollection.destroy(): ReelMc does not typecast correctly!");
    // The map is emptied before the reels are destroyed, so later calls find no reel to act on.
    for (const auto& [index, reel] : std::exchange(reels_, {}))
        reel->destroy();
}

void ReelCollection::animateSymbol(int index, int position, bool winGlow)
{
    // There is no strip to animate while a reel spins without a result.
    if (const ReelMc* reel = reelAt(index); reel && reel->stoppedReel())
        reel->stoppedReel()->animateSymbol(position, winGlow);
}

void ReelCollection::animateSymbols(const QString& symbolId)
{
    for (const auto& [index, reel] : reels_) {
        SymbolStrip* strip = reel->stoppedReel();
        for (std::size_t row = 0; strip && row < strip->rows.size(); ++row) {
            if (strip->rows[row].symbolId == symbolId)
                strip->animateSymbol(static_cast<int>(row), true);
        }
    }
}

void ReelCollection::stopAnimateSymbols()
{
    for (const auto& [index, reel] : reels_) {
        if (SymbolStrip* strip = reel->stoppedReel())
            strip->stopAnimateSymbols();
    }
}

void ReelCollection::firstReelsStopped()
{
    slotSound_.play("reelStop");
}

void ReelCollection::lastReelStopped()
{
    stopLoops();
    slotSound_.play("reelStop");
    // Comes last, so that a listener that starts the next spin at once does not have its new loop
    // stopped.
    Q_EMIT stopped();
}

void ReelCollection::logMissingReels(const char* complaint) const
{
    // Before the first reel has come there is no art to complain of.
    if (!reels_.empty() && std::ssize(reels_) < numberOfReels_)
        Logging::error(complaint);
}

void ReelCollection::stopLoops()
{
    slotSound_.stop("reelLoop");
    slotSound_.stop("freespinReelLoop");
}

ReelMc* ReelCollection::reelAt(int index) const
{
    const auto found = reels_.find(index);
    return found == reels_.end() ? nullptr : found->second;
}

} // namespace spincup

/*
 * Replays finished spin results on a 50 ms timer, marking the power-up as used and leaving nuclear
 * mode at the end. Both the timer and stop go through handOverNext, and both finish in end, which
 * takes effect once.
 */
#include "tournament/play/SpincupNuclearHandler.h"

#include "tournament/play/SpincupServer.h"

namespace spincup {

SpincupNuclearHandler::SpincupNuclearHandler(int tourneyPlayerID, SpincupServer& server,
                                             std::vector<SpincupSpinResultVO> spinResults)
    : tourneyPlayerID_(tourneyPlayerID), server_(server), spinResults_(std::move(spinResults)),
      shownAt_(moments().now())
{}

void SpincupNuclearHandler::start()
{
    shownAt_ = moments().now(); // the batch's own figures are on their way to the status since
    server_.startNuclearMode(tourneyPlayerID_);
    timer_.startRepeating(TICK, [this] { shared_from_this()->tick(); });
}

void SpincupNuclearHandler::stop()
{
    // Keeps the object alive to the end of this method, even if a listener drops its pointer
    // during a hand-over.
    const auto self = shared_from_this();
    timer_.stop();
    while (counter_ < spinResults_.size())
        handOverNext();
    end();
}

void SpincupNuclearHandler::tick()
{
    // The initial 40 idle ticks delay the first result by about two seconds; a win inserts 5 idle
    // ticks before the next step, including the end.
    if (winCountDown_ > 0) {
        --winCountDown_;
    } else if (counter_ == spinResults_.size()) {
        end();
    } else {
        if (spinResults_[counter_].payout > AmountVO())
            winCountDown_ = TICKS_AFTER_WIN;
        server_.startNuclearMode(tourneyPlayerID_);
        handOverNext();
    }
}

/// The batch's figures are older than those of any answer that has come since the last result was shown, and
/// the next result overwrites them.
void SpincupNuclearHandler::handOverNext()
{
    // Advanced before the server hears of the result, so a stop called from within spinResult
    // continues with the following one.
    SpincupSpinResultVO& next = spinResults_[counter_++];
    isOvertaken_ =
        isOvertaken_ || moments().mayBeOlderThanShown(server_.instanceOf(tourneyPlayerID_), shownAt_,
                                                      SpincupServer::powerUpsUsedBy(next));
    server_.spinResult(std::move(next), tourneyPlayerID_);
    shownAt_ = moments().now();
}

const StatusMoments& SpincupNuclearHandler::moments() const
{
    return server_.tourneys().moments();
}

void SpincupNuclearHandler::end()
{
    if (std::exchange(hasEnded_, true))
        return;
    timer_.stop();
    if (const auto status = server_.statusToChange(tourneyPlayerID_))
        status->usePowerUp(PowerUpIds::NUCLEAR);
    if (isOvertaken_)
        server_.catchUpOnceShown(tourneyPlayerID_);
    server_.endNuclearMode(tourneyPlayerID_);
}

} // namespace spincup

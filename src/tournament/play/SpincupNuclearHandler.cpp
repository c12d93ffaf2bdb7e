#include "tournament/play/SpincupNuclearHandler.h"

#include "tournament/play/SpincupServer.h"

namespace spincup {

SpincupNuclearHandler::SpincupNuclearHandler(int tourneyPlayerID, SpincupServer& server,
                                             std::vector<SpincupSpinResultVO> spinResults,
                                             std::uint64_t sentAt)
    : tourneyPlayerID_(tourneyPlayerID), server_(server), spinResults_(std::move(spinResults)),
      ownChangesUntil_(sentAt)
{}

void SpincupNuclearHandler::start()
{
    server_.startNuclearMode(tourneyPlayerID_);
    timer_.startRepeating(TICK, [this] { shared_from_this()->tick(); });
}

void SpincupNuclearHandler::stop()
{
    const auto self = shared_from_this();
    timer_.stop();
    while (counter_ < spinResults_.size())
        handOverNext();
    end();
}

void SpincupNuclearHandler::tick()
{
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

void SpincupNuclearHandler::handOverNext()
{
    noteOtherAnswers();
    server_.spinResult(std::move(spinResults_[counter_++]), tourneyPlayerID_);
    ownChangesUntil_ = server_.tourneys().statusMoment();
}

void SpincupNuclearHandler::noteOtherAnswers()
{
    const auto status = server_.statusOf(tourneyPlayerID_);
    isInDoubt_ = isInDoubt_ ||
                 (status && server_.tourneys().statusChangedSince(status->tourneyID(), ownChangesUntil_));
}

void SpincupNuclearHandler::end()
{
    if (std::exchange(hasEnded_, true))
        return;
    timer_.stop();
    noteOtherAnswers();
    if (const auto status = server_.statusToChange(tourneyPlayerID_))
        status->usePowerUp(PowerUpIds::NUCLEAR);
    server_.endNuclearMode(tourneyPlayerID_);
    if (isInDoubt_)
        server_.catchUp(tourneyPlayerID_);
}

} // namespace spincup

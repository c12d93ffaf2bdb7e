#include "tournament/play/SpincupNuclearHandler.h"

#include "tournament/play/SpincupServer.h"

namespace spincup {

SpincupNuclearHandler::SpincupNuclearHandler(int tourneyPlayerID, SpincupServer& server,
                                             std::vector<SpincupSpinResultVO> spinResults)
    : tourneyPlayerID_(tourneyPlayerID), server_(server), spinResults_(std::move(spinResults))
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
    server_.spinResult(std::move(spinResults_[counter_++]), tourneyPlayerID_);
}

void SpincupNuclearHandler::end()
{
    if (std::exchange(hasEnded_, true))
        return;
    timer_.stop();
    if (const auto status = server_.statusToChange(tourneyPlayerID_))
        status->usePowerUp(PowerUpIds::NUCLEAR);
    server_.endNuclearMode(tourneyPlayerID_);
}

} // namespace spincup

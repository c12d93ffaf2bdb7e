#pragma once

#include "core/values/PlayerMessages.h"

/// Player messages as a server might send them.
namespace spincup::samples {

std::shared_ptr<PlayerMessageVO> settledTourney();
std::shared_ptr<PlayerMessageVO> marketing();
std::shared_ptr<PlayerMessageVO> upgrade();
std::shared_ptr<PlayerMessageVO> welcome();
std::shared_ptr<PlayerMessageVO> leaderboardWin();
std::shared_ptr<PlayerMessageVO> specialBonus();
std::shared_ptr<PlayerMessageVO> info();
std::shared_ptr<PlayerSpecialOfferMessageVO> specialOffer();

} // namespace spincup::samples

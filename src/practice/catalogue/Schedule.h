#pragma once

#include "practice/catalogue/Catalogue.h"

namespace spincup::practice {

/// Every tournament, with its prices and its prizes. They point into `titles`.
std::vector<Tourney> makeSchedule(const std::vector<Title>& titles);

} // namespace spincup::practice

#pragma once

#include "screens/base/Screen.h"

#include <memory>
#include <vector>

namespace spincup {

class SpincupMainPM;

/// The fourteen screens in the order of their page ids, each with what it needs of the main presentation
/// model.
std::vector<std::unique_ptr<Screen>> makePages(SpincupMainPM& mainPM);

} // namespace spincup

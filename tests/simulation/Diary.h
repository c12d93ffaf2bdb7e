#pragma once

#include "platform/runtime/Logging.h"
#include "platform/runtime/Scheduler.h"

#include <map>

namespace spincup {

/// What a run has come to do, and how often.
using Reach = std::map<QString, int>;

/// Puts a line of the simulation's own between the client's, so that a failure's log tells the whole story.
void narrate(const auto&... pieces)
{
    Logging::debug("Simulation at ", static_cast<double>(scheduler().elapsed().count()), ": ", pieces...);
}

} // namespace spincup

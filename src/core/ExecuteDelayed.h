#pragma once

#include "platform/runtime/Scheduler.h"

namespace spincup {

/// Calls `function` once after `delay`, with a line in the log. Only the end of `owner` cancels it.
void executeDelayed(Milliseconds delay, const QObject* owner, std::function<void()> function);

} // namespace spincup

#pragma once

#include <functional>

namespace spincup {

/// Calls `work` once for each index below `count`, on the global pool's threads and on this one, and returns
/// when all calls have ended. This thread takes whatever no other has begun, so a pool that is busy with
/// other work costs no more than doing it all here.
void runSideBySide(int count, const std::function<void(int index)>& work);

} // namespace spincup

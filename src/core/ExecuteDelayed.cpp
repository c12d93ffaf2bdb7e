/*
 * Wraps the function so that the owner's class and the delay are logged just before it runs, then
 * leaves the waiting to the scheduler.
 */
#include "core/ExecuteDelayed.h"

#include "platform/runtime/Logging.h"

namespace spincup {

void executeDelayed(Milliseconds delay, const QObject* owner, std::function<void()> function)
{
    scheduler().after(delay, owner, [delay, owner, function = std::move(function)] {
        Logging::debug("PlayFunctionDelayed.handler(): Executing function of ",
                       owner->metaObject()->className(), " after a ", delay.count(), " millisec delay");
        function();
    });
}

} // namespace spincup

#include "server/protocol/TaskEnvelopes.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/Scheduler.h"

namespace spincup {

bool TaskResponse::handleCommonError() const
{
    setServerTimeFromResponse();
    if (!result) {
        Logging::error("TaskResponse.handleCommonError(): Invalid result");
        return true;
    }
    if (result == TaskResult::SESSION_NOT_FOUND) {
        Logging::error("TaskResponse.handleCommonError(): Login disabled, probably a session timeout. Msg: ",
                       message);
        return true;
    }
    return false;
}

void TaskResponse::setServerTimeFromResponse() const
{
    const QDateTime built = constructionTime.isValid() ? constructionTime : scheduler().now();
    const auto age = checkedInteger(liveDuration);
    StaticUtils::setServerTime(age ? built.addMSecs(*age) : QDateTime());
}

QString TaskResponse::toString() const
{
    const auto* record = transferObject.getIf<amf::Object>();
    return concat("TaskResponse: responseName=", responseName, " result=", result,
                  " transferObject=", record ? record->typeName : "null");
}

} // namespace spincup

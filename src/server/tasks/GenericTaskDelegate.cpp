/*
 * Wraps a request record in an envelope with its name and the scheduler's time, and sends it
 * through one named operation of a remote object. A lookup or send that yields null ends the
 * attempt with an error line and false. The responder joins only a call that exists.
 */
#include "server/tasks/GenericTaskDelegate.h"

#include "platform/runtime/Logging.h"
#include "server/config/ServicesEnvironmentConfig.h"
#include "server/model/MainModel.h"

namespace spincup {
namespace {

constexpr auto LOG_PREFIX = "GenericTaskDelegate.requestGenericTask(): ";

std::shared_ptr<RemoteObject> defaultService()
{
    const MainModel& model = mainModel();
    // Also the way out when the model has neither a service nor a configuration: the null it
    // returns makes `send` log and give up.
    if (model.genericTaskService() || !model.servicesConfig())
        return model.genericTaskService();
    return model.servicesConfig()->getRemoteObject(GENERIC_TASK_REMOTE_OBJECT_DESTINATION);
}

void logOperationError(const char* what)
{
    Logging::error(LOG_PREFIX, "Method '", GENERIC_TASK_REMOTE_OPERATION_NAME, "()' ", what,
                   " on RemoteObject with destination ", GENERIC_TASK_REMOTE_OBJECT_DESTINATION);
}

} // namespace

bool GenericTaskDelegate::send(const QString& requestName, amf::Value record,
                               std::shared_ptr<Responder> responder, std::shared_ptr<RemoteObject> service)
{
    if (!service)
        service = defaultService();
    if (!service) {
        Logging::error(LOG_PREFIX, "Invalid remote object: ", GENERIC_TASK_REMOTE_OBJECT_DESTINATION);
        return false;
    }
    const auto operation = service->getOperation(GENERIC_TASK_REMOTE_OPERATION_NAME);
    if (!operation) {
        logOperationError("NOT found");
        return false;
    }
    const TaskRequest envelope{requestName, scheduler().now(), std::move(record)};
    const auto call = operation->send({amf::toValue(envelope)});
    if (!call) {
        logOperationError("failed");
        return false;
    }
    // Last, so that a false return leaves the responder unattached and `TaskCommand::send` can end
    // the request itself without a second ending.
    call->addResponder(std::move(responder));
    Logging::info(LOG_PREFIX, "Task = ", requestName);
    return true;
}

} // namespace spincup

/*
 * Turns a reply or a transport fault into the hooks that a command overrides. `result` parses the
 * reply, lets the common errors go first, then sorts it by result code and by whether its record
 * is usable. The defaults log, and for refusals and faults open the error popup with a support
 * code.
 */
#include "server/tasks/TaskCommand.h"

#include "server/model/MainModel.h"

namespace spincup {

void TaskResponder::result(const amf::Value& reply)
{
    const auto response = amf::fromValue<TaskResponse>(reply);
    // Precedes the hooks below, so busy flags are already clear when one of them opens a popup or
    // sends the next request.
    finished();
    received(response);
    if (response && !response->handleCommonError()) {
        if (response->result != TaskResult::OK)
            refused(*response);
        else if (accept(*response))
            return;
        else
            badReply(*response);
    }
    failed(response ? response->message.value_or("") : "");
}

void TaskResponder::fault(const Fault& fault)
{
    finished();
    faulted(fault);
    failed(fault.code);
}

void TaskResponder::received(const std::optional<TaskResponse>& response)
{
    if (!response)
        Logging::error(name(), ".result:\n", "Invalid taskResponse");
}

void TaskResponder::badReply(const TaskResponse& response)
{
    Logging::error(name(), ".result(): Unusable reply: ", response);
}

void TaskResponder::refused(const TaskResponse& response)
{
    Logging::error(name(), ".result:\n", response.result);
    showRefusal(response);
}

void TaskResponder::faulted(const Fault& fault)
{
    logFault(fault);
    showConnectionLost(fault);
}

QString TaskResponder::name() const
{
    // `*this` is polymorphic, so this names the derived command and not `TaskResponder`.
    return className(typeid(*this));
}

bool TaskResponder::isEnded(double sessionID) const
{
    if (sessionID == mainModel().sessionID())
        return false;
    Logging::info(name(), ".result(): The player has logged out since");
    return true;
}

QString TaskResponder::supportCode(const TaskResponse& refusal) const
{
    // Dereferences the result code, so the refusal must carry one. The server's own response name
    // goes before the request's.
    return concat(refusal.responseName.value_or(requestName_), "_", refusal.result->data());
}

QString TaskResponder::supportCode(const Fault& fault) const
{
    return concat(requestName_, "_", fault.code);
}

void TaskResponder::logFault(const Fault& fault) const
{
    Logging::error(name(), ".fault:\n", fault, ":", fault.text);
}

void TaskResponder::showRefusal(const TaskResponse& response) const
{
    mainModel().errorPopup().show(supportCode(response));
}

void TaskResponder::showFault(const Fault& fault) const
{
    mainModel().errorPopup().show(supportCode(fault));
}

void TaskResponder::showConnectionLost(const Fault& fault) const
{
    mainModel().errorPopup().showConnectionLost(supportCode(fault));
}

} // namespace spincup

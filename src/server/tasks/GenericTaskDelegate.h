#pragma once

#include "platform/remoting/RemoteObject.h"
#include "server/protocol/TaskEnvelopes.h"

namespace spincup {

/// Puts a request record into its envelope and sends it to the game server.
class GenericTaskDelegate {
public:
    GenericTaskDelegate() = delete;

    /// False, after an error line, when nothing was sent: `responder` then hears nothing.
    /// Without a `service` the main model's is used, else a new one.
    template <IGenericTaskRequest Request>
    static bool requestGenericTask(const Request& request, std::shared_ptr<Responder> responder,
                                   std::shared_ptr<RemoteObject> service = nullptr)
    {
        return send(Request::requestName, amf::toValue(request), std::move(responder), std::move(service));
    }

private:
    static bool send(const QString& requestName, amf::Value record, std::shared_ptr<Responder> responder,
                     std::shared_ptr<RemoteObject> service);
};

} // namespace spincup

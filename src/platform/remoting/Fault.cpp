#include "platform/remoting/Fault.h"

#include "platform/http/Http.h"
#include "platform/runtime/Text.h"

namespace spincup {
namespace {

QString codeOf(HttpReply::Error error)
{
    switch (error) {
    case HttpReply::Error::BAD_ADDRESS: return Fault::BAD_ADDRESS;
    case HttpReply::Error::CONNECTION: return Fault::CONNECTION_FAILED;
    case HttpReply::Error::TIMEOUT: return Fault::TIMEOUT;
    case HttpReply::Error::STATUS: return Fault::HTTP_ERROR;
    default: return Fault::BAD_REPLY;
    }
}

} // namespace

Fault Fault::ofFailedRequest(const HttpReply& reply)
{
    return {codeOf(reply.error), "The request failed", reply.errorText};
}

Fault Fault::ofBadReply(const QString& description)
{
    return {BAD_REPLY, "The reply cannot be read", description};
}

QString Fault::toString() const
{
    return concat("Fault: code=", code, " text=", text, " description=", description);
}

} // namespace spincup

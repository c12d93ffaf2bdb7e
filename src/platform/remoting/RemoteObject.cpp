#include "platform/remoting/RemoteObject.h"

#include <variant>

namespace spincup {
namespace {

using Answer = std::variant<amf::Value, Fault>;

Answer answerAmong(const std::vector<amf::Message>& messages, const amf::Message& call)
{
    for (const amf::Message& message : messages) {
        if (message.isResultOf(call))
            return message.body;
        if (const auto status = message.statusOf(call); status && !status->code.isEmpty())
            return Fault{status->code, status->description, status->details};
    }
    return Fault::ofBadReply("The packet holds no answer to the call");
}

Answer answerIn(const HttpReply& reply, const amf::Message& call)
{
    if (!reply.ok())
        return Fault::ofFailedRequest(reply);
    try {
        return answerAmong(amf::decodePacket(reply.body), call);
    } catch (const amf::FormatError& error) {
        return Fault::ofBadReply(error.what());
    }
}

void deliver(const Answer& answer, const std::vector<std::shared_ptr<Responder>>& responders)
{
    for (const auto& responder : responders) {
        if (const auto* fault = std::get_if<Fault>(&answer))
            responder->fault(*fault);
        else
            responder->result(std::get<amf::Value>(answer));
    }
}

} // namespace

Operation::Operation(QString target, std::shared_ptr<ChannelSet> channelSet)
    : target_(std::move(target)), channelSet_(std::move(channelSet))
{}

std::shared_ptr<PendingCall> Operation::send(std::vector<amf::Value> arguments) const
{
    if (!channelSet_ || channelSet_->channel().kind != Channel::Kind::REQUEST)
        return nullptr;
    const auto call = amf::Message::call(target_, channelSet_->nextCallNumber(), std::move(arguments));
    auto pending = std::make_shared<PendingCall>();
    Http::send(channelSet_->channel().requestFor(call), Http::processOwner(),
               [call, pending](const HttpReply& reply) {
                   deliver(answerIn(reply, call), std::exchange(pending->responders_, {}));
               });
    return pending;
}

RemoteObject::RemoteObject(QString destination, std::shared_ptr<ChannelSet> channelSet)
    : destination_(std::move(destination)), channelSet_(std::move(channelSet))
{}

std::optional<Operation> RemoteObject::getOperation(const QString& name) const
{
    if (destination_.isEmpty() || name.isEmpty())
        return std::nullopt;
    return Operation(concat(destination_, ".", name), channelSet_);
}

} // namespace spincup

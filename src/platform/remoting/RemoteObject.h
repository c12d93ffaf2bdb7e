#pragma once

#include "platform/amf/Value.h"
#include "platform/remoting/Channel.h"
#include "platform/remoting/Fault.h"

#include <memory>
#include <optional>
#include <vector>

namespace spincup {

/// Receives the one answer to a call, on a later turn of the loop.
class Responder {
public:
    virtual ~Responder() = default;
    virtual void result(const amf::Value& result) = 0;
    virtual void fault(const Fault& fault) = 0;
};

/// A call that is under way. It goes on whether or not anyone keeps it, and holds its responders until they
/// have been answered.
class PendingCall {
public:
    void addResponder(std::shared_ptr<Responder> responder) { responders_.push_back(std::move(responder)); }

private:
    friend class Operation;

    std::vector<std::shared_ptr<Responder>> responders_;
};

/// One named operation of a destination.
class Operation {
public:
    Operation(QString target, std::shared_ptr<ChannelSet> channelSet);

    /// Null, with nothing sent, unless there is a set with a request channel. Any other failure is a fault.
    std::shared_ptr<PendingCall> send(std::vector<amf::Value> arguments) const;

private:
    QString target_;
    std::shared_ptr<ChannelSet> channelSet_;
};

/// The service object for one remoting destination.
class RemoteObject {
public:
    RemoteObject(QString destination, std::shared_ptr<ChannelSet> channelSet);

    const QString& destination() const { return destination_; }
    const std::shared_ptr<ChannelSet>& channelSet() const { return channelSet_; }

    /// None when the destination or `name` is empty. Only the server knows which operations exist.
    std::optional<Operation> getOperation(const QString& name) const;

private:
    QString destination_;
    std::shared_ptr<ChannelSet> channelSet_;
};

} // namespace spincup

#pragma once

#include "platform/amf/Packet.h"
#include "platform/http/Http.h"
#include "platform/runtime/Text.h"

#include <map>

namespace spincup {

/// A way to a server, known by its id.
struct Channel {
    enum class Kind { REQUEST, STREAMING };

    QString id;
    Kind kind = Kind::REQUEST;
    /// Without one, whatever is sent over the channel faults.
    OptionalText url;
    /// The secure variant speaks HTTPS even to an address that says "http:".
    bool secure = false;

    /// The address that requests really go to.
    QString endpoint() const;

    HttpRequest requestFor(const amf::Message& call) const;
};

/// The configured channels of the process.
class ChannelDefinitions {
public:
    static ChannelDefinitions& getInstance();

    /// Defines the channel unless it is defined already. A channel lasts as long as the `ProcessScope`.
    Channel& define(const QString& id, Channel::Kind kind);

    /// Null for an id that is not defined.
    Channel* find(const QString& id);

private:
    std::map<QString, Channel> channels_;
};

/// The line that service objects and consumers share: a channel as it was when the set was made.
class ChannelSet {
public:
    explicit ChannelSet(Channel channel) : channel_(std::move(channel)) {}

    const Channel& channel() const { return channel_; }

    /// Calls over one set are numbered from 1.
    int nextCallNumber() { return ++callCount_; }

private:
    Channel channel_;
    int callCount_ = 0;
};

} // namespace spincup

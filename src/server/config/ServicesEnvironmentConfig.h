#pragma once

#include "core/values/SlaveServerDataVO.h"
#include "platform/remoting/Consumer.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/runtime/Observable.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace spincup {

/// The reader of the settings bundle, and the maker of the connections to the game server.
/// Nothing here throws: a failure is logged and answered with none.
class ServicesEnvironmentConfig {
public:
    using MessageHandler = std::function<void(const amf::Value& body)>;
    using FaultHandler = std::function<void(const Fault&)>;

    explicit ServicesEnvironmentConfig(const QString& app = "N/A", QString resBundle = "settings");
    virtual ~ServicesEnvironmentConfig() = default;

    OptionalText getProperty(const QString& property) const;
    static bool isSecure();
    void setContextMenu() const;

    /// The address in the setting `property`, on the main model's host if it names one.
    OptionalText getSlaveUrl(const QString& property) const;
    static Channel* setServiceUrl(const QString& channelName, const OptionalText& url);

    /// A new service object each time, over a channel set that is shared.
    std::shared_ptr<RemoteObject> getRemoteObject(const QString& destination);

    /// A consumer that is not yet subscribed. Its handlers are called until `deleteConsumer`;
    /// without one, messages are only logged and faults open the error popup.
    std::shared_ptr<Consumer> getConsumer(const QString& destination, const QString& subtopic,
                                          MessageHandler messageHandler, FaultHandler faultHandler = {});
    bool deleteConsumer(const std::shared_ptr<Consumer>& consumer);

    /// Moves both channels to that server of `slaveServerList`, and renews what is connected over them.
    void changeSlaveServer(int newServerID);

    std::vector<SlaveServerDataVO> slaveServerList;

protected:
    Channel* pushChannel = nullptr;
    Channel* rpcChannel = nullptr;

private:
    using ChannelSets = std::map<OptionalText, std::shared_ptr<ChannelSet>>;

    std::shared_ptr<ChannelSet> getChannelSet(const Channel& channel);
    OptionalText getPublicIP(int serverID) const;

    QString bundle_;
    ChannelSets pushChannelSets_;
    ChannelSets rpcChannelSets_;
    std::map<std::shared_ptr<Consumer>, Watches> consumers_;
};

/// The configuration of the tournament client.
class SpincupServicesEnvironmentConfig final : public ServicesEnvironmentConfig {
public:
    static constexpr auto BUNDLE = "tsettings";

    explicit SpincupServicesEnvironmentConfig(const QString& app = "N/A");
};

} // namespace spincup

/*
 * Sets up the client's two channels to the server, one for requests and one for pushed messages,
 * and hands out remote objects and consumers over them. The addresses come from the settings
 * bundle, with the host replaced when the main model knows one. Channel sets are shared by URL, so
 * objects made for the same address use the same set. changeSlaveServer moves both channels to
 * another host and then renews what the main model holds. The channels must be defined before
 * remote objects or consumers are asked for, as the last constructor does.
 */
#include "server/config/ServicesEnvironmentConfig.h"

#include "core/ISettingsSource.h"
#include "platform/runtime/Logging.h"
#include "platform/storage/SettingsBundles.h"
#include "server/model/MainModel.h"
#include "server/push/GlobalConsumerDelegate.h"

#include <algorithm>

namespace spincup {
namespace {

constexpr auto RPC_CHANNEL = "spincup-amf";
constexpr auto PUSH_CHANNEL = "spincup-streaming-amf";

/// `url` with another host; none when there is nothing to replace. The port and the path stay.
OptionalText changeIpInUrl(const OptionalText& url, const OptionalText& host, const char* operation)
{
    if (!url || url->isEmpty() || !host || host->isEmpty())
        return std::nullopt;
    const qsizetype slashes = url->indexOf("//");
    // The two slashes must have a scheme before them; a URL that starts with them is refused as
    // well.
    if (slashes <= 0) {
        Logging::debug("ServicesEnvironmentConfig.", operation, "(): No token : '//' in : ", url);
        return std::nullopt;
    }
    const qsizetype start = slashes + 2;
    const qsizetype port = url->indexOf(':', start);
    const qsizetype end = port >= 0 ? port : url->indexOf('/', start);
    if (end < 0) {
        Logging::debug("ServicesEnvironmentConfig.", operation, "(): No end token : '[:,/]' in : ", url);
        return std::nullopt;
    }
    return url->left(start) + *host + url->mid(end);
}

// A missing channel, an unknown server or a URL that cannot be changed leaves everything as it
// was.
void changeServiceIP(Channel* channel, const OptionalText& newServerIP)
{
    const OptionalText url =
        channel ? changeIpInUrl(channel->url, newServerIP, "changeIpInUrl") : std::nullopt;
    if (url && url != channel->url) {
        Logging::debug("ServicesEnvironmentConfig.changeServiceIP(): new url=", url);
        channel->url = url;
    }
}

void defaultMessageHandler(const amf::Value& body)
{
    Logging::error("ServicesEnvironmentConfig.defaultMessageHandler(): "
                   "Please implement a specific messageHandler for msg:\n",
                   amf::fromValue<QString>(body));
}

// Used for consumers whose creator gave no fault handler: the player is told that the connection
// is lost, with the fault's code in the popup's text key.
void defaultFaultHandler(const Fault& fault)
{
    Logging::error("ServicesEnvironmentConfig.defaultFaultHandler():\n", fault.code, ":", fault.text);
    mainModel().errorPopup().showConnectionLost("push-data_" + fault.code);
}

/// Passes `app` on, so that the line comes before those of the base class.
const QString& logConstruction(const QString& app)
{
    Logging::info("SpincupServicesEnvironmentConfig: Constructor");
    return app;
}

} // namespace

ServicesEnvironmentConfig::ServicesEnvironmentConfig(const QString& app, QString resBundle)
    : bundle_(std::move(resBundle))
{
    Logging::info("ServicesEnvironmentConfig: Application ", app,
                  " configuring environment. resBundle=", bundle_);
    Logging::info("ServicesEnvironmentConfig: Application - version -> ", getProperty("major-version"), ".",
                  getProperty("build-number"), " - ", getProperty("build-time"), " - ",
                  getProperty("build-user"));
}

// Reads are logged, with the value passed through loggableSetting first.
OptionalText ServicesEnvironmentConfig::getProperty(const QString& property) const
{
    const OptionalText value = SettingsBundles::getInstance().lookUp(bundle_, property);
    Logging::debug("ServicesEnvironmentConfig.getProperty(", property,
                   ") = ", loggableSetting(property, value));
    return value;
}

// False as long as there is no main model; the check comes first so that asking does not need one.
bool ServicesEnvironmentConfig::isSecure()
{
    return MainModelLocator::hasInstance() && mainModel().secure();
}

void ServicesEnvironmentConfig::setContextMenu() const
{
    // There is no menu to show the build in; reading the two puts them into the log.
    getProperty("build-time");
    getProperty("build-number");
}

// Falls back to the configured address when no host is known or the URL cannot be changed.
OptionalText ServicesEnvironmentConfig::getSlaveUrl(const QString& property) const
{
    const OptionalText configured = getProperty(property);
    const OptionalText host = MainModelLocator::hasInstance() ? mainModel().serverHostname() : std::nullopt;
    OptionalText moved = changeIpInUrl(configured, host, "getSlaveUrl");
    if (!moved)
        return configured;
    // "http:" does not occur in an address that already starts with "https:", so such an address
    // stays as it is.
    if (const qsizetype scheme = moved->indexOf("http:"); scheme >= 0 && isSecure())
        moved->replace(scheme, qstrlen("http:"), "https:");
    return moved;
}

// Changes the shared definition in place and gives a pointer to it, or null for an unknown id.
// Callers keep that pointer, and later changes of the URL are made through it.
Channel* ServicesEnvironmentConfig::setServiceUrl(const QString& channelName, const OptionalText& url)
{
    Logging::info("ServicesEnvironmentConfig.setServiceUrl(): Setting URL ", channelName, " -> ", url);
    Channel* channel = ChannelDefinitions::getInstance().find(channelName);
    if (channel)
        channel->url = url;
    else
        Logging::error("ServicesEnvironmentConfig.setServiceUrl(): No channel has the id ", channelName);
    return channel;
}

// Null without a channel, so the result has to be checked before use.
std::shared_ptr<RemoteObject> ServicesEnvironmentConfig::getRemoteObject(const QString& destination)
{
    if (!rpcChannel) {
        Logging::error("ServicesEnvironmentConfig.getRemoteObject(): No RPC channel is defined");
        return nullptr;
    }
    return std::make_shared<RemoteObject>(destination, getChannelSet(*rpcChannel));
}

// The consumer is entered in consumers_ together with its connections, and deleteConsumer accepts
// only consumers found there. An empty handler is replaced by the default one. No subscription is
// made here.
std::shared_ptr<Consumer> ServicesEnvironmentConfig::getConsumer(const QString& destination,
                                                                 const QString& subtopic,
                                                                 MessageHandler messageHandler,
                                                                 FaultHandler faultHandler)
{
    if (!pushChannel) {
        Logging::error("ServicesEnvironmentConfig.getConsumer(): No Push channel is defined");
        return nullptr;
    }
    const auto consumer = std::make_shared<Consumer>(getChannelSet(*pushChannel), destination, subtopic);
    Watches& listeners = consumers_[consumer];
    listeners.add(QObject::connect(consumer.get(), &Consumer::message,
                                   messageHandler ? std::move(messageHandler) : defaultMessageHandler));
    listeners.add(QObject::connect(consumer.get(), &Consumer::fault,
                                   faultHandler ? std::move(faultHandler) : defaultFaultHandler));
    Logging::debug("ServicesEnvironmentConfig.getConsumer(): Number of consumers=", consumers_.size());
    return consumer;
}

// False for a consumer that getConsumer did not make or that has been deleted already, so a
// repeated call does no harm.
bool ServicesEnvironmentConfig::deleteConsumer(const std::shared_ptr<Consumer>& consumer)
{
    if (!pushChannel) {
        Logging::error("ServicesEnvironmentConfig.deleteConsumer(): No Push channel is defined");
        return false;
    }
    if (!consumers_.contains(consumer)) {
        Logging::error("ServicesEnvironmentConfig.deleteConsumer(): Unknown consumer=", consumer);
        return false;
    }
    // Unsubscribes first, while the entry with the listeners still exists.
    consumer->unsubscribe();
    consumers_.erase(consumer);
    Logging::debug("ServicesEnvironmentConfig.deleteConsumer(): Number of consumers=", consumers_.size());
    return true;
}

// The URLs must change first: getChannelSet looks sets up by URL, so anything renewed earlier
// would get the set of the old server. With an unknown id the URLs stay, and the renewal below
// still takes place.
void ServicesEnvironmentConfig::changeSlaveServer(int newServerID)
{
    Logging::debug("ServicesEnvironmentConfig.changeSlaveServer(", newServerID, ")");
    const OptionalText newServerIP = getPublicIP(newServerID);
    Logging::debug("ServicesEnvironmentConfig.changeSlaveServer(): newServerIP=", newServerIP);
    changeServiceIP(rpcChannel, newServerIP);
    changeServiceIP(pushChannel, newServerIP);

    MainModel& model = mainModel();
    if (model.globalMsgDelegate())
        model.globalMsgDelegate()->renewConsumer();
    // The old remote object was made over the old server's channel set, so a new one for the same
    // destination takes its place.
    if (model.genericTaskService())
        model.setGenericTaskService(getRemoteObject(model.genericTaskService()->destination()));
}

std::shared_ptr<ChannelSet> ServicesEnvironmentConfig::getChannelSet(const Channel& channel)
{
    // Compares addresses, not contents, so callers must pass the channel itself. A copy of the
    // push channel would be filed among the RPC sets.
    const bool isPush = &channel == pushChannel;
    // A URL seen for the first time gets an empty entry here, which is filled through the
    // reference below.
    std::shared_ptr<ChannelSet>& set = (isPush ? pushChannelSets_ : rpcChannelSets_)[channel.url];
    Logging::debug("ServicesEnvironmentConfig.getChannelSet(): Get ", set ? "existing " : "new ",
                   isPush ? "Push" : "RPC", " channel set: '", channel.id, "', ", channel.url);
    // The set gets a Channel of its own with the URL and security of this moment. Later changes to
    // the definition do not reach it, and a return to an earlier URL finds its set again.
    if (!set)
        set = std::make_shared<ChannelSet>(Channel{channel.id, channel.kind, channel.url, isSecure()});
    return set;
}

// Gives the first entry with that id, or none, which changeServiceIP takes as nothing to change.
OptionalText ServicesEnvironmentConfig::getPublicIP(int serverID) const
{
    Logging::debug("ServicesEnvironmentConfig.getPublicIP(", serverID, ")");
    const auto server = std::ranges::find(slaveServerList, serverID, &SlaveServerDataVO::slaveServerID);
    if (server == slaveServerList.end())
        return std::nullopt;
    Logging::debug("ServicesEnvironmentConfig.getPublicIP(): slave=", *server);
    return server->publicIP;
}

SpincupServicesEnvironmentConfig::SpincupServicesEnvironmentConfig(const QString& app)
    : ServicesEnvironmentConfig(logConstruction(app), BUNDLE)
{
    // Both ids must be defined before setServiceUrl looks them up; otherwise the pointers would be
    // null and no remote object or consumer could be made.
    ChannelDefinitions::getInstance().define(RPC_CHANNEL, Channel::Kind::REQUEST);
    ChannelDefinitions::getInstance().define(PUSH_CHANNEL, Channel::Kind::STREAMING);
    rpcChannel = setServiceUrl(RPC_CHANNEL, getSlaveUrl("data-server-url"));
    pushChannel = setServiceUrl(PUSH_CHANNEL, getSlaveUrl("data-push-url"));
}

} // namespace spincup

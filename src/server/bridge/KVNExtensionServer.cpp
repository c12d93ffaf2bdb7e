/*
 * Picks the bridge to the device and answers for it where the plain call is not enough. Start-up
 * files factories by class name, and the constructor, run by the first use, tries the mobile one
 * and falls back to the web bridge. The static methods then go through that one bridge.
 */
#include "server/bridge/KVNExtensionServer.h"

#include "platform/runtime/Logging.h"
#include "server/bridge/WebKVNExtension.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <map>

namespace spincup {
namespace {

constexpr auto PREFERRED_ACCOUNT_TYPE = "com.google";

struct BridgeClasses : std::map<QString, KVNExtensionServer::Factory> {};

void ignoreHandler(const QString& text)
{
    Logging::debug("KVNExtensionServer.ignoreHandler() :", text);
}

/// Null where there is none that works.
std::unique_ptr<IKVNExtension> makeMobileBridge()
{
    const auto& classes = ProcessScope::instance<BridgeClasses>();
    if (!classes.contains(KVNExtensionServer::MOBILE_BRIDGE_CLASS)) {
        Logging::info("KVNExtensionServer(): KVN Extension not defined");
        return nullptr;
    }
    std::unique_ptr<IKVNExtension> bridge = classes.at(KVNExtensionServer::MOBILE_BRIDGE_CLASS)();
    // The probe runs the native function without arguments, so it must give some text even then
    // for the mobile bridge to be chosen.
    if (!bridge->hasNativeStringFunction("isInstalled"))
        return nullptr;
    QObject::connect(bridge.get(), &IKVNExtension::error, ignoreHandler);
    return bridge;
}

} // namespace

// A second factory for the same name replaces the first. One registered after the bridge has been
// chosen changes nothing.
void KVNExtensionServer::registerClass(const QString& className, Factory factory)
{
    ProcessScope::instance<BridgeClasses>().insert_or_assign(className, std::move(factory));
}

// bridge_ is set on every way out, also when the factory or the probe throws; bridge() relies on
// this and dereferences it unchecked.
KVNExtensionServer::KVNExtensionServer()
{
    try {
        bridge_ = makeMobileBridge();
    } catch (const std::exception& failure) {
        Logging::info("KVNExtensionServer(): Expected error in browser and emulator version: ",
                      failure.what());
    }
    if (!bridge_)
        bridge_ = std::make_unique<WebKVNExtension>();
    Logging::debug("KVNExtensionServer(): Constructed.");
}

bool KVNExtensionServer::isOnline()
{
    try {
        return bridge().isOnline();
    } catch (const std::exception& failure) {
        Logging::debug("KVNExtensionServer.isOnline(): ", failure.what());
        return false;
    }
}

QString KVNExtensionServer::getEmail()
{
    // No answer, broken JSON and JSON that is not an array all give an empty array here, and so
    // end in the same error.
    const QJsonArray accounts = QJsonDocument::fromJson(getUsernames().value_or("").toUtf8()).array();
    if (accounts.isEmpty()) {
        Logging::error("KVNExtensionServer.getEmail(): No users found.");
        return {};
    }
    for (const QJsonValue account : accounts) {
        if (account["type"].toString() == PREFERRED_ACCOUNT_TYPE)
            return account["name"].toString();
    }
    return accounts.first()["name"].toString();
}

bool KVNExtensionServer::isWebInstance()
{
    return dynamic_cast<WebKVNExtension*>(&bridge()) != nullptr;
}

} // namespace spincup

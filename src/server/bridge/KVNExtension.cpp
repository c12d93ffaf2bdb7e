/*
 * Sends the questions about the device to the native extension as named calls that answer with
 * text. The public getters go through callNativeStringFunction, which turns a missing context or
 * an exception into no answer and an error signal.
 */
#include "server/bridge/KVNExtension.h"

#include "platform/device/Device.h"
#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

constexpr auto EXTENSION_ID = "com.korvane.client.mobile.extensions";

bool hasContext()
{
    return NativeExtensions::getInstance().hasContext(EXTENSION_ID);
}

/// None for an empty answer too. Throws what the extension throws.
OptionalText callNative(const QString& name, const std::optional<QStringList>& arguments)
{
    const OptionalText answer = NativeExtensions::getInstance().call(EXTENSION_ID, name, arguments);
    return answer && !answer->isEmpty() ? answer : std::nullopt;
}

} // namespace

// A function that runs but answers with nothing, or with an empty text, counts as missing too.
bool KVNExtension::hasNativeStringFunction(const QString& methodName)
{
    try {
        return hasContext() && callNative(methodName, std::nullopt);
    } catch (const std::exception&) {
        return false;
    }
}

void KVNExtension::fbLogin(const QObject*, LoginCallback callback)
{
    // The callback runs before fbLogin returns, so the caller must be ready for it by then.
    callback("0", "fbLogin not implemented on kvn extension", false);
}

OptionalText KVNExtension::callNativeStringFunction(const QString& name, const QStringList& arguments)
{
    try {
        if (hasContext())
            return callNative(name, arguments);
        Q_EMIT error("Failed to invoke " + name);
    } catch (const std::exception& failure) {
        Logging::debug("KVNExtension.callNativeStringFunction(): ", failure.what());
        Q_EMIT error(failure.what());
    }
    return std::nullopt;
}

// The case of the answer does not matter: "True" is true, while "1", an empty answer and a failed
// call are false.
bool KVNExtension::callNativeFlagFunction(const QString& name, const QStringList& arguments)
{
    return callNativeStringFunction(name, arguments).value_or("").toLower() == "true";
}

} // namespace spincup

/*
 * Carries messages between the app and a wrapper, with one list of handlers for each direction.
 * publish logs a message and calls the handlers of its direction in turn, before it returns. After
 * appCompleteHandler, messages to the wrapper also reach messageHandlerForMsgToWrapper, which maps
 * their type to an outgoing call. Settings take the other way: initSettings stores and publishes
 * them, and then starts the game.
 */
#include "server/bridge/WrapperInterface.h"

#include "core/ISettingsSource.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"

namespace spincup {
namespace {

/// A record of named values shows its names only, since the values may be secret.
QString describe(const QVariant& details)
{
    if (details.canConvert<TrackingEvent>())
        return details.value<TrackingEvent>().toString();
    if (details.typeId() == QMetaType::QVariantMap)
        return toText(details.toMap().keys());
    return details.isValid() ? details.toString() : "null";
}

void logMessage(unsigned kind, WrapperMessageType type, const QVariant& details)
{
    // The details are left out here, since messageHandlerForMsgToWrapper logs them when it sends
    // the message on.
    if (kind == WrapperInterface::MSG_TO_WRAPPER) {
        Logging::debug("WrapperInterface.toWrapperMsgHandler(): Received message to the wrapper: Type=",
                       type);
        return;
    }
    Logging::debug("WrapperInterface.fromWrapperMsgHandler(): Received message from the wrapper: Type=", type,
                   ", details='", describe(details), "'.");
}

} // namespace

WrapperInterface::WrapperInterface()
{
    Logging::info("WrapperInterface.constructor()");
}

// Each call adds another handler, so a second one would send every message twice.
void WrapperInterface::appCompleteHandler()
{
    subscribeToMsg(MSG_TO_WRAPPER, this,
                   std::bind_front(&WrapperInterface::messageHandlerForMsgToWrapper, this));
}

// The two kinds have their lists from construction on, so an unknown kind is refused and gets no
// list.
bool WrapperInterface::subscribeToMsg(unsigned kind, const QObject* owner, Handler handler)
{
    if (!subscribers_.contains(kind)) {
        Logging::error("WrapperInterface.subscribeToMsg(): Unknown Subscription Type: ", kind);
        return false;
    }
    subscribers_.at(kind).emplace_back(guarded(owner, std::move(handler)));
    return true;
}

// An unknown kind or a missing type is logged and reaches no handler.
void WrapperInterface::publish(unsigned kind, std::optional<WrapperMessageType> type,
                               const QVariant& details) const
{
    if (!subscribers_.contains(kind)) {
        Logging::error("WrapperInterface.publish(): Unknown Subscription Type: ", kind);
    } else if (!type) {
        Logging::error("WrapperInterface.publish(", kind, "): Unknown Msg Type: ", type);
    } else {
        logMessage(kind, *type, details);
        // A copy, since a handler may subscribe another.
        for (const Handler& handler : std::vector(subscribers_.at(kind)))
            handler(*type, details);
    }
}

void WrapperInterface::initSettings(const QVariantMap& settings)
{
    Logging::debug("WrapperInterface.initSettings(): All params:");
    for (const auto& [name, value] : settings.asKeyValueRange())
        Logging::debug("WrapperInterface.initSettings(): ", name, ":",
                       loggableSetting(name, describe(value)));
    // Stored before the publish, so that a handler of INIT_SETTINGS can already read it. Without
    // the setting the path is empty.
    assetPath_ = settings.value("assetPath").toString();
    publish(MSG_FROM_WRAPPER, WrapperMessageType::INIT_SETTINGS, settings);
    // True, 1 and "1" all read as the number 1; the text "true" does not.
    if (settings.value("test").toDouble() == 1) {
        Logging::debug("WrapperInterface.initSettings(): Test mode enabled");
        // Comes after the INIT_SETTINGS handlers and before those of PLAY_GAME. Other values leave
        // the mode as it is; they do not switch it off.
        mainModel().setTestMode(true);
    }
    playGame();
}

void WrapperInterface::sendErrorMessage(const QString& type, const QString& message)
{
    sendCustomEvent("alertError", QVariantMap{{"type", type}, {"message", message}});
}

void WrapperInterface::messageHandlerForMsgToWrapper(WrapperMessageType type, const QVariant& details)
{
    Logging::info("WrapperInterface.messageHandlerForMsgToWrapper(): Sending msgType=", type,
                  ", msgDetails=[", describe(details), "]");
    // A big win goes out as a custom event named by majorSpinWin, and the cashier message loses
    // its details. Types without a case have been logged above and go no further.
    switch (type.data()) {
    case WrapperMessageType::SEND_CUSTOM_DATA: sendCustomEvent(type.label(), details); break;
    case WrapperMessageType::SEND_LEVEL_UP: sendLevelUp(details); break;
    case WrapperMessageType::SEND_ACTIVATE_CASHIER: sendInvokeToCreditPage(); break;
    case WrapperMessageType::SEND_BIG_WIN: majorSpinWin(details); break;
    case WrapperMessageType::SEND_TRACKING_EVENT:
        // Details of another kind hold no tag or message to send, so nothing goes out.
        if (details.canConvert<TrackingEvent>())
            sendTrackEvent(details.value<TrackingEvent>().tag, details.value<TrackingEvent>().msg);
        break;
    default: break;
    }
}

} // namespace spincup

#pragma once

#include "core/values/WrapperMessageType.h"
#include "server/bridge/TrackingEvent.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <map>
#include <vector>

namespace spincup {

/// The bus between the app and a wrapper that hosts it. This client has none: nothing calls the entry points,
/// and the outgoing primitives, which a hosted build would override, send nothing.
class WrapperInterface : public QObject {
public:
    static constexpr unsigned MSG_FROM_WRAPPER = 1;
    static constexpr unsigned MSG_TO_WRAPPER = 2;

    using Handler = std::function<void(WrapperMessageType, const QVariant& details)>;

    WrapperInterface();

    /// From now on, messages to the wrapper become outgoing events.
    void appCompleteHandler();
    void initApp() { initSettings({{"assetPath", "./"}}); }

    /// False for a kind that is neither of the two.
    bool subscribeToMsg(unsigned kind, const QObject* owner, Handler handler);
    void publish(unsigned kind, std::optional<WrapperMessageType> type, const QVariant& details = {}) const;

    const QString& assetPath() const { return assetPath_; }

    // The wrapper's entry points.
    void initSettings(const QVariantMap& settings = {});
    void playGame(const QVariant& details = {})
    {
        publish(MSG_FROM_WRAPPER, WrapperMessageType::PLAY_GAME, details);
    }
    void pauseGame(const QVariant& details = {})
    {
        publish(MSG_FROM_WRAPPER, WrapperMessageType::PAUSE_GAME, details);
    }
    void destroy(const QVariant& /*details*/ = {}) { publish(MSG_FROM_WRAPPER, WrapperMessageType::DESTROY); }
    void updateBalance(const QVariant& details = {})
    {
        publish(MSG_FROM_WRAPPER, WrapperMessageType::UPDATE_BALANCE, details);
    }
    void updatePurchaseStats(const QVariant& details = {}) { updateBalance(details); }
    void quitGame(const QVariant& /*details*/ = {}) {}
    void reload(const QVariant& /*details*/ = {}) {}
    void receiveCustomData(const QString& /*name*/, const QVariant& /*details*/ = {}) {}
    void receiveError(const QString& /*type*/, const QString& /*message*/) {}

    // The outgoing primitives.
    virtual void sendCustomEvent(const QString& /*name*/, const QVariant& /*details*/ = {}) {}
    virtual void sendLevelUp(const QVariant& /*details*/ = {}) {}
    virtual void sendUpdateCredits(const QVariant& /*details*/ = {}) {}
    virtual void sendInvokeToCreditPage(const QVariant& /*details*/ = {}) {}
    virtual void sendUserStats(const QVariant& /*details*/ = {}) {}
    virtual void sendTutorialStats(const QVariant& /*details*/ = {}) {}
    virtual void sendTrackEvent(const OptionalText& /*tag*/ = {}, const OptionalText& /*msg*/ = {}) {}

    // The outgoing events.
    void sendErrorMessage(const QString& type, const QString& message);
    void majorSpinWin(const QVariant& details = {}) { sendCustomEvent("majorSpinWin", details); }
    void leaderBoardWin(const QVariant& details = {}) { sendCustomEvent("leaderBoardWin", details); }
    void slotRebuy(const QVariant& details = {}) { sendCustomEvent("slotRebuy", details); }
    void cashierPopup(const QVariant& details = {}) { sendCustomEvent("cashierPopup", details); }
    void welcomeFirstVisit(const QVariant& details = {}) { sendCustomEvent("welcomeFirstVisit", details); }
    void powerUp(const QVariant& details = {}) { sendInvokeToCreditPage(details); }

private:
    void messageHandlerForMsgToWrapper(WrapperMessageType type, const QVariant& details);

    QString assetPath_;
    std::map<unsigned, std::vector<Handler>> subscribers_{{MSG_FROM_WRAPPER, {}}, {MSG_TO_WRAPPER, {}}};
};

} // namespace spincup

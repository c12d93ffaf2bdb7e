#pragma once

#include "core/values/PlayerMessages.h"
#include "core/values/Products.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/ObservableList.h"
#include "platform/runtime/ProcessScope.h"
#include "server/model/AbstractPM.h"
#include "server/model/AccountList.h"
#include "server/model/IErrorPopup.h"
#include "server/tasks/MainController.h"

#include <QPointer>
#include <QQuickItem>

#include <variant>

namespace spincup {

class BonusController;
class GiftList;
class GlobalConsumerDelegate;
class PlayerDataFBList;
class RemoteObject;
class ServicesEnvironmentConfig;

/// The client's central state: who is logged in, their money and messages, and the services that all parts
/// share.
class MainModel : public QObject {
    Q_OBJECT
    SPINCUP_OBSERVABLE(bool, onlineMode, setOnlineMode, false)
    SPINCUP_OBSERVABLE(std::shared_ptr<AccountList>, accounts, setAccounts, {})
    SPINCUP_OBSERVABLE(std::shared_ptr<PlayerMessageListVO>, playerMessages, setPlayerMessages, {})
    SPINCUP_OBSERVABLE(std::shared_ptr<ServicesEnvironmentConfig>, servicesConfig, setServicesConfig, {})
    SPINCUP_OBSERVABLE(std::shared_ptr<RemoteObject>, genericTaskService, setGenericTaskService, {})
    SPINCUP_OBSERVABLE(std::shared_ptr<GlobalConsumerDelegate>, globalMsgDelegate, setGlobalMsgDelegate, {})
    SPINCUP_OBSERVABLE(bool, testMode, setTestMode, false)
    SPINCUP_OBSERVABLE(QPointer<QQuickItem>, mainContainer, setMainContainer, {})
    SPINCUP_OBSERVABLE(QPointer<QQuickItem>, popupContainer, setPopupContainer, {})
    SPINCUP_OBSERVABLE(std::optional<QStringList>, applicationFriends, setApplicationFriends, {})
    SPINCUP_OBSERVABLE(std::optional<QStringList>, nonApplicationFriends, setNonApplicationFriends, {})
    SPINCUP_OBSERVABLE(OptionalText, accessToken, setAccessToken, {})
    SPINCUP_OBSERVABLE(std::shared_ptr<GiftList>, gifts, setGifts, {})
    SPINCUP_OBSERVABLE(std::optional<QStringList>, onlinePlayers, setOnlinePlayers, {})

    // The login state.
    SPINCUP_OBSERVABLE(bool, isLoginPending, setIsLoginPending, false)
    SPINCUP_OBSERVABLE(bool, isLoggedIn, setIsLoggedIn, false)
    SPINCUP_OBSERVABLE(double, sessionID, setSessionID, NOT_A_NUMBER)
    SPINCUP_OBSERVABLE(OptionalText, serverHostname, setServerHostname, {})
    SPINCUP_OBSERVABLE(bool, secure, setSecure, false)

public:
    /// The player id while nobody is logged in.
    static constexpr auto NOBODY = "0";

    /// From the game server's catalogue, or from the store's.
    using PaymentProduct = std::variant<std::shared_ptr<PaymentProductVO>, MobilePaymentProductVO>;

    MainModel();
    ~MainModel() override;

    /// Creates the account list.
    void init(bool online);

    const QString& playerID() const { return playerID_; }
    /// `NOBODY` logs out, any other id logs in. Observers find `sessionID` and `isLoggedIn` up to date.
    void setPlayerID(const QString& id);

    int clientVersion() const;
    /// What the store's billing is set up with.
    QString storePublicKey() const;

    ObservableList<PaymentProduct>& paymentProducts() { return paymentProducts_; }
    PlayerDataFBList& players() { return *players_; }
    MainController& mainController() { return mainController_; }
    BonusController& bonus() { return *bonus_; }
    /// The popup that start-up has provided. In a program without popups, errors only go to the log.
    IErrorPopup& errorPopup();

Q_SIGNALS:
    void playerIDChanged();

private:
    OptionalText setting(const QString& key) const;

    QString playerID_ = NOBODY;
    ObservableList<PaymentProduct> paymentProducts_;
    std::unique_ptr<PlayerDataFBList> players_;
    MainController mainController_;
    std::unique_ptr<BonusController> bonus_;
};

/// The presentation model over the main model, which has nothing to set up.
class MainPM final : public AbstractPM {
    void handleFirstShow() override {}
};

/// The way to the one main model.
class MainModelLocator {
public:
    static MainModelLocator& getInstance() { return ProcessScope::instance<MainModelLocator>(); }
    static bool hasInstance() { return ProcessScope::find<MainModelLocator>() != nullptr; }

    MainModel& mainModel() { return mainModel_; }
    MainPM& mainPM() { return mainPM_; }

private:
    friend class ProcessScope;
    MainModelLocator();

    MainModel mainModel_;
    MainPM mainPM_;
};

inline MainModel& mainModel()
{
    return MainModelLocator::getInstance().mainModel();
}

} // namespace spincup

/*
 * Holds the main container and the popup layer, starts the models, and passes messages from a
 * hosting page on to them. The container exists only after the second start-up step, so resizing
 * and exit both check for it. The view stays hidden until the last step. Account and credit
 * messages end in account events for the currencies they name, and a credit reply also leaves the
 * cashier.
 */
#include "shell/application/SpincupMobileMainView.h"

#include "platform/runtime/Logging.h"
#include "server/bridge/KVNPublisher.h"
#include "server/config/ServicesEnvironmentConfig.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "shell/application/Services.h"
#include "shell/application/SpincupMainContainer.h"
#include "shell/session/SpincupMainPM.h"
#include "tournament/model/SpincupModel.h"
#include "widgets/view/Views.h"

#include <QJsonDocument>

namespace spincup {
namespace {

constexpr auto HANDLER = "SpincupFB.externalMsgHandler(): ";

// Gives no currency for a type other than these two, and callers then skip the refresh.
std::optional<Currency> currencyOf(const QVariant& productType)
{
    if (productType == KVNPublisher::PRODUCT_TYPE_GAME_CASH)
        return Currency::CASH;
    if (productType == KVNPublisher::PRODUCT_TYPE_GAME_GOLD)
        return Currency::GOLD;
    return std::nullopt;
}

void refreshAccounts(const QVariant& accounts)
{
    // A missing "accounts" entry or a single string also ends here, since only the two list types
    // are taken.
    if (accounts.typeId() != QMetaType::QVariantList && accounts.typeId() != QMetaType::QStringList) {
        Logging::error(HANDLER, "Invalid account specicification");
        return;
    }
    // An unknown entry is passed over without stopping the rest, and a currency listed twice is
    // asked for twice.
    for (const QVariant& account : accounts.toList()) {
        if (const auto currency = currencyOf(account)) {
            Logging::debug(HANDLER, "Wrapper requested ", currency, " account refresh.");
            GetAccountEvent(*currency).dispatch();
        }
    }
}

void handleCreditsReply(const QVariantMap& details)
{
    const auto field = [&](const char* name) { return details.value(name).toString(); };
    const QString product = concat(", prodId=", field("productId"), ", prodType=", field("productType"));
    // A reply without "success" counts as failed, because an absent value does not equal true.
    if (details.value("success") == true) {
        Logging::info(HANDLER, "FB Credits request succeeded: Order id=", field("order_id"), product,
                      ", status=", field("status"));
        if (const auto currency = currencyOf(details.value("productType")))
            GetAccountEvent(*currency).dispatch();
    } else {
        Logging::info(
            HANDLER, "FB Credits request failed: Error code=", details.value("error_code", "none").toString(),
            product, ", msg='", field("error_msg"), "'");
    }
    // Done after success and failure alike, even when the product type matched no currency.
    tourneyModel().navigateFromCashierScreen();
}

} // namespace

SpincupMobileMainView::SpincupMobileMainView(QQuickItem* parent)
{
    setParentItem(parent);
    // Scaling must keep the top left corner in place. About the default centre, a view 1000 wide
    // at scale 0.5 would start at x 250.
    setTransformOrigin(TopLeft);
    setVisible(false);
    popupContainer_.setParentItem(this);
    // The main container is added later as a sibling with the default z of 0, and would cover the
    // popups if they had the same z.
    popupContainer_.setZ(1);
}

// Defined here because the header only declares the types that the unique pointers delete.
SpincupMobileMainView::~SpincupMobileMainView() = default;

void SpincupMobileMainView::preInit()
{
    Logging::debug("SpincupFB.preInit()");
    installServices();
    const auto config = std::make_shared<SpincupServicesEnvironmentConfig>("Tourney");
    config->setContextMenu();
    mainModel().setServicesConfig(config);
    mainModel().init(true);
}

void SpincupMobileMainView::tourneyContainerInitialize(double offerId)
{
    tourneyMainPM_ = SpincupMainPM::create(offerId);
    // The container refers to the object made above, which is declared first in the class and so
    // outlives it on destruction.
    tourneyContainer_ = std::make_unique<SpincupMainContainer>(*tourneyMainPM_);
    tourneyContainer_->setParentItem(this);
    // `fitTo` may have run before the container existed, so the current size is taken over here.
    tourneyContainer_->setSize(size());
}

void SpincupMobileMainView::initWindow()
{
    Logging::debug("SpincupFB.initWindow()");
    mainModel().setPopupContainer(&popupContainer_);
    setVisible(true);
}

void SpincupMobileMainView::fitTo(QSizeF screenSize)
{
    setScale(designScale(screenSize));
    // The size is divided by the scale so that the scaled view fills the screen: 1000 x 500 at
    // scale 0.5 is laid out as 2000 x 1000.
    setSize(screenSize / scale());
    popupContainer_.setSize(size());
    if (tourneyContainer_)
        tourneyContainer_->setSize(size());
}

void SpincupMobileMainView::externalMsgHandler(ExternalMessageType type, const QVariantMap& details)
{
    Logging::info(HANDLER, "Received message from javascript:\ntype=", type, ", details='",
                  QJsonDocument::fromVariant(details).toJson(QJsonDocument::Compact), "'.");
    switch (type.data()) {
    case ExternalMessageType::APP_EXIT: return exitApplicationHandler();
    case ExternalMessageType::REFRESH_ACCOUNT: return refreshAccounts(details.value("accounts"));
    case ExternalMessageType::FB_CREDITS_REPLY: return handleCreditsReply(details);
    }
}

void SpincupMobileMainView::exitApplicationHandler()
{
    // An exit message that comes before start-up has made the container, or when it has no model,
    // does nothing.
    if (!tourneyContainer_ || !tourneyContainer_->pModel())
        return;
    // The model handles its end while the container is still attached to it; detaching comes last.
    tourneyContainer_->pModel()->handleDestroy();
    tourneyContainer_->detachModel();
}

} // namespace spincup

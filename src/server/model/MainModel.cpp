#include "server/model/MainModel.h"

#include "core/ISettingsSource.h"
#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "server/bonus/BonusController.h"
#include "server/config/ServicesEnvironmentConfig.h"
#include "server/social/PlayerDataFB.h"

#include <cmath>

namespace spincup {
namespace {

class LoggedErrors final : public IErrorPopup {
public:
    void show(const QString& supportCode, std::optional<ExternalMessageOption>, const QString&, bool) override
    {
        Logging::error("MainModel.errorPopup(): No popup to show SupportCode: ", supportCode);
    }
};

/// Lets the layers below read the settings of whichever configuration the model holds.
class ConfiguredSettings final : public ISettingsSource {
public:
    explicit ConfiguredSettings(const MainModel& model) : model_(&model) {}

    OptionalText getProperty(const QString& key) const override
    {
        return model_ && model_->servicesConfig() ? model_->servicesConfig()->getProperty(key) : std::nullopt;
    }

private:
    QPointer<const MainModel> model_;
};

} // namespace

MainModel::MainModel()
    : players_(std::make_unique<PlayerDataFBList>()), bonus_(std::make_unique<BonusController>())
{}

MainModel::~MainModel() = default;

void MainModel::init(bool online)
{
    setOnlineMode(online);
    setAccounts(std::make_shared<AccountList>(online));
}

void MainModel::setPlayerID(const QString& id)
{
    if (id == playerID_)
        return;
    if (id == NOBODY) {
        // An address that the server pushed during the session ends with it.
        StaticUtils::setProperty("profile-url", setting("profile-url"));
        setSessionID(0);
    }
    setIsLoggedIn(id != NOBODY);
    playerID_ = id;
    Q_EMIT playerIDChanged();
}

int MainModel::clientVersion() const
{
    const double version = parseNumber(setting("clientVersion").value_or("1"));
    if (std::isnan(version))
        return 1;
    return version == std::trunc(version) ? toInteger(version) : 0;
}

QString MainModel::storePublicKey() const
{
    return setting("store-public-key").value_or("not configured");
}

IErrorPopup& MainModel::errorPopup()
{
    IErrorPopup* provided = ProcessScope::find<IErrorPopup>();
    return provided ? *provided : ProcessScope::instance<LoggedErrors>();
}

OptionalText MainModel::setting(const QString& key) const
{
    return ConfiguredSettings(*this).getProperty(key);
}

MainModelLocator::MainModelLocator()
{
    ProcessScope::provide<ISettingsSource>(std::make_unique<ConfiguredSettings>(mainModel_));
}

} // namespace spincup

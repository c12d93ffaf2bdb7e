#pragma once

#include "core/CookieUtil.h"
#include "core/values/Products.h"
#include "platform/device/StoreRecords.h"
#include "platform/runtime/ProcessScope.h"
#include "server/bridge/WrapperInterface.h"
#include "tournament/lobby/SpincupNavigation.h"
#include "tournament/model/SpincupLeaderboardData.h"
#include "tournament/play/SpincupServer.h"
#include "tournament/records/Achievements.h"

#include <map>

namespace spincup {

/// The state of the tournament side: the page, the slot server, boards, achievements and the store's items.
class SpincupModel : public SpincupNavigation {
    Q_OBJECT
    SPINCUP_OBSERVABLE(std::optional<FbCreditGameCurrencyProductVO>, specialOffer, setSpecialOffer, {})
    /// The one power-up tooltip that is open.
    SPINCUP_OBSERVABLE(QPointer<QObject>, powerUpTip, setPowerUpTip, {})
    /// None until the store has listed its products.
    SPINCUP_OBSERVABLE(std::optional<std::vector<StoreProduct>>, itemDetails, setItemDetails, {})
    SPINCUP_OBSERVABLE(std::optional<std::vector<StoreProduct>>, upsaleDetails, setUpsaleDetails, {})
    SPINCUP_OBSERVABLE(std::shared_ptr<SpincupAchievementsV21VO>, playerAchievements, setPlayerAchievements,
                       {})
    /// The bonus last paid. It is there before `achievementBonusRequested` turns false.
    SPINCUP_OBSERVABLE(std::optional<SpincupAchievementBonusVO>, playerAchievementBonus,
                       setPlayerAchievementBonus, {})
    SPINCUP_OBSERVABLE(bool, achievementBonusRequested, setAchievementBonusRequested, false)
    /// The best players of the instance chosen with `setCurrentTourneyDetailsByID`; empty until they are
    /// known.
    SPINCUP_OBSERVABLE(RankList, currentTopRanks, setCurrentTopRanks, {})

public:
    static constexpr int numberOfRanks = 100;

    WrapperInterface wrapperInterface;

    SpincupModel();

    SpincupServer& tourneyServer() { return tourneyServer_; }
    /// For the leaderboard screens, and for the main lobby's strip.
    SpincupLeaderboardData& leaderboardData() { return leaderboardData_; }
    SpincupLeaderboardData& mainLobbyLeaderboardData() { return mainLobbyLeaderboardData_; }

    /// The login store.
    CookieUtil& cookieUtil() { return cookieUtil_; }
    OptionalText nickname() const;
    /// Stores it only if it is another one.
    void setNickname(const OptionalText& name);
    /// A social player's name is kept for this run only.
    void storeNickname(const OptionalText& name);
    void deleteNickname();

    /// The store's ids of what the cashier sells. The two lists pair up by position.
    static QStringList itemIds();
    static QStringList upsaleItemIds();
    static QStringList allItemIds() { return itemIds() + upsaleItemIds(); }
    std::optional<StoreProduct> getItemDetails(const QString& id, bool upsale) const;
    /// The purchases that the cashier has yet to consume.
    std::vector<StorePurchase>& myPurchases() { return myPurchases_; }

    /// Chooses the instance of the top-100 screen, and asks for its ranks unless the final ones are held.
    void setCurrentTourneyDetailsByID(double tourneyID);
    std::optional<double> selectedTourneyID() const { return selectedTourneyID_; }

Q_SIGNALS:
    /// A login request has come to an end, whichever way; emitted before its answer is applied.
    void loginEnded();

private:
    void addTourneyDetails(const StatusDetailsPtr& details);

    SpincupServer tourneyServer_{*this};
    CookieUtil cookieUtil_{"QRBLogin"};
    OptionalText nickname_;
    SpincupLeaderboardData leaderboardData_{100};
    SpincupLeaderboardData mainLobbyLeaderboardData_{25, SpincupLeaderboardData::Refresh::ONE_SHOT};
    std::optional<double> selectedTourneyID_;
    std::map<double, StatusDetailsPtr> tourneyDetails_;
    std::vector<StorePurchase> myPurchases_;
};

/// The way to the one tournament model.
class SpincupModelLocator {
public:
    static SpincupModelLocator& getInstance() { return ProcessScope::instance<SpincupModelLocator>(); }

    SpincupModel& tourneyModel() { return tourneyModel_; }

private:
    friend class ProcessScope;
    SpincupModelLocator() = default;

    SpincupModel tourneyModel_;
};

inline SpincupModel& tourneyModel()
{
    return SpincupModelLocator::getInstance().tourneyModel();
}

inline SpincupServer& tourneyServer()
{
    return tourneyModel().tourneyServer();
}

} // namespace spincup

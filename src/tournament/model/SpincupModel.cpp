/*
 * Holds the player's nickname, looks up store products and tracks whose top ranks are on show.
 * Details of instances arrive through a signal of the server's tourney list and are kept by ID, so
 * choosing an instance can show held ranks at once. The choice and the arrival both set
 * currentTopRanks, in whichever order they happen.
 */
#include "tournament/model/SpincupModel.h"

#include "server/model/MainModel.h"
#include "server/social/AvatarUserUtil.h"
#include "tournament/lobby/LobbyEvents.h"

namespace spincup {
namespace {

constexpr auto NICKNAME_KEY = "nickname";

} // namespace

SpincupModel::SpincupModel()
{
    connect(this, &SpincupNavigation::leavingTourney, this,
            [this] { tourneyServer_.setActiveTourney(nullptr); });
    connect(&tourneyServer_.tourneys(), &SpincupList::statusDetailsArrived, this,
            &SpincupModel::addTourneyDetails);
}

OptionalText SpincupModel::nickname() const
{
    // The name in memory wins over the stored one, which is how a name that was never written to
    // the cookie still takes effect.
    return nickname_ ? nickname_ : cookieUtil_.getProperty(NICKNAME_KEY);
}

void SpincupModel::setNickname(const OptionalText& name)
{
    if (name != nickname())
        storeNickname(name);
}

void SpincupModel::storeNickname(const OptionalText& name)
{
    if (!AvatarUserUtil::isFacebookID(mainModel().playerID()))
        cookieUtil_.setProperty(NICKNAME_KEY, name);
    nickname_ = name;
}

void SpincupModel::deleteNickname()
{
    cookieUtil_.deleteProperty(NICKNAME_KEY);
    nickname_.reset();
}

QStringList SpincupModel::itemIds()
{
    return {"1000_cash_i", "5000_cash_i", "15k_cash_i", "30k_cash_i", "60k_cash_i",
            "15_gold_i",   "72_gold_i",   "195_gold_i", "420_gold_i", "900_gold_i"};
}

QStringList SpincupModel::upsaleItemIds()
{
    return {"1500_cash_i", "7700_cash_i", "23k_cash_i", "47k_cash_i", "97k_cash_i",
            "20_gold_i",   "97_gold_i",   "245_gold_i", "570_gold_i", "1200_gold_i"};
}

std::optional<StoreProduct> SpincupModel::getItemDetails(const QString& id, bool upsale) const
{
    const auto& products = upsale ? upsaleDetails_ : itemDetails_;
    // No value means either that the products have not been set yet or that none has this ID.
    if (!products)
        return std::nullopt;
    const auto product = std::ranges::find(*products, id, &StoreProduct::id);
    return product == products->end() ? std::nullopt : std::optional(*product);
}

void SpincupModel::setCurrentTourneyDetailsByID(double tourneyID)
{
    // Set before the request goes out, because addTourneyDetails compares arriving details with
    // it.
    selectedTourneyID_ = tourneyID;
    const auto held = tourneyDetails_.find(tourneyID);
    const StatusDetailsPtr details = held == tourneyDetails_.end() ? nullptr : held->second;
    setCurrentTopRanks(details ? details->topRanks : RankList());
    // Ranks of an instance still being played can change, so they are requested again even when
    // older ones are already showing.
    if (!details || details->tourneyStatus == SpincupStatus::PLAYING)
        SpincupStatusDetailsEvent(tourneyID, numberOfRanks, false).dispatch();
}

void SpincupModel::addTourneyDetails(const StatusDetailsPtr& details)
{
    tourneyDetails_[details->tourneyID] = details;
    // Details of an instance that is not selected are kept for later but leave the displayed ranks
    // alone.
    if (details->tourneyID == selectedTourneyID_)
        setCurrentTopRanks(details->topRanks);
}

} // namespace spincup

#include "tournament/lobby/SpincupList.h"

#include "core/ISettingsSource.h"
#include "platform/amf/Record.h"
#include "platform/device/Device.h"
#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/lobby/SpincupStaticUtils.h"

namespace spincup {
namespace {

template <typename T>
std::shared_ptr<T> firstOf(const std::vector<std::shared_ptr<T>>& items, const auto& matches)
{
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return matches(*item); });
    return found == items.end() ? nullptr : *found;
}

} // namespace

std::span<const int> SpincupList::getAllowedDefIds()
{
    const QString system = ApplicationInfo::getInstance().versionText();
    if (system.startsWith('i') || system.startsWith('W'))
        return ALLOWED_IOS_SLOT_DEF_IDS;
    return ALLOWED_SLOT_DEF_IDS;
}

std::shared_ptr<SpincupDefinition> SpincupList::getDefinitionFromId(int id) const
{
    return firstOf(definitionList_,
                   [id](const SpincupDefinition& definition) { return definition.id == id; });
}

std::shared_ptr<SpincupDefinition> SpincupList::getDefinitionFromTourneyId(double tourneyID) const
{
    return getDefinitionFromId(SpincupStaticUtils::getDefinitionIdFromTourneyId(tourneyID));
}

TourneyPtr SpincupList::getTourneyFromId(double tourneyID) const
{
    return firstOf(tourneyList_.items(),
                   [&](const SpincupVO& tourney) { return tourney.tourneyID() == tourneyID; });
}

TourneyPtr SpincupList::getTourneyFromName(const QString& name) const
{
    return firstOf(tourneyList_.items(), [&](const SpincupVO& tourney) { return tourney.name() == name; });
}

TourneyPtr SpincupList::getTourneyFromTourneyPlayerId(int tourneyPlayerID) const
{
    return firstOf(tourneyList_.items(),
                   [&](const SpincupVO& tourney) { return tourney.hasRegistration(tourneyPlayerID); });
}

void SpincupList::requestCurrentTourneysList() const
{
    SpincupGetCurrentTourneysEvent().dispatch();
}

void SpincupList::requestMyTourneyList() const
{
    SpincupGetMyTourneysEvent(mainModel().sessionID()).dispatch();
}

void SpincupList::setUpdateTimer(bool on)
{
    updateTimer_.stop();
    if (!on)
        return;
    if (tourneyListReady_)
        requestCurrentTourneysList();
    if (!updateInterval_)
        updateInterval_ =
            periodSetting("UPDATE_TIMER_INTERVAL_T_LIST", DEFAULT_T_LIST_UPDATE_TIMER_DELAY_SECS);
    updateTimer_.startRepeating(*updateInterval_, [this] { poll(); });
}

/// The login's request for the definitions may have failed, and no instance can be listed without them.
void SpincupList::poll() const
{
    if (definitionList_.empty())
        SpincupDefinitionListEvent().dispatch();
    else
        requestCurrentTourneysList();
}

void SpincupList::updateTourneyList(const std::vector<SpincupInstanceVO>& instances, bool listChanged)
{
    Logging::info("SpincupList.updateTourneyList(): ", instances.size(), " tourneys");
    if (listChanged || !tourneyListReady_)
        rebuild(instances);
    else
        updateTourneyListRegistrations(instances);
}

void SpincupList::rebuild(const std::vector<SpincupInstanceVO>& instances)
{
    std::vector<TourneyPtr> tourneys;
    for (const SpincupInstanceVO& instance : instances) {
        if (const TourneyPtr tourney = makeTourney(instance))
            tourneys.push_back(tourney);
    }
    tourneyList_.refresh(std::move(tourneys));
    tourneyListReady_ = true;
    attachPlayerStatuses();
    forgetUnheldMoments();
}

TourneyPtr SpincupList::makeTourney(const SpincupInstanceVO& instance) const
{
    const auto definition = getDefinitionFromTourneyId(instance.tourneyID);
    if (!definition) {
        Logging::error("SpincupList.updateTourneyList(): Skipping tourney (tid = ", instance.tourneyID,
                       ") it doesn't have a matching definition");
        return nullptr;
    }
    // The screens hold the active instance, so ranks and winbox limits have to go on reaching that object.
    TourneyPtr tourney = getTourneyFromId(instance.tourneyID);
    if (!tourney || !tourney->isActive())
        tourney = std::make_shared<SpincupVO>(instance.tourneyID, definition);
    tourney->setPlayersRegisteredCount(instance.playersRegisteredCount);
    if (tourney->getRemainingTime() <= 0)
        tourney->setTourneyEnded(true);
    return tourney;
}

void SpincupList::updateTourneyListRegistrations(const std::vector<SpincupInstanceVO>& instances)
{
    for (const SpincupInstanceVO& instance : instances) {
        if (const TourneyPtr tourney = getTourneyFromId(instance.tourneyID))
            tourney->setPlayersRegisteredCount(instance.playersRegisteredCount);
    }
}

void SpincupList::setAllPlayerStatusInList(PlayerStatusList statuses,
                                           std::optional<StatusMoments::Ticket> askedAt)
{
    if (askedAt) {
        if (moments_.isListOvertaken(*askedAt))
            return Logging::debug("SpincupList.setAllPlayerStatusInList(): Keeping the newer list");
        moments_.listShown(*askedAt);
        keepStatusesChangedSince(*askedAt, statuses);
        keepPowerUpsChangedSince(*askedAt, statuses);
        noteListedChanges(statuses);
    }
    playerTourneyList_ = std::move(statuses);
    if (tourneyListReady_)
        attachPlayerStatuses();
    forgetUnheldMoments();
}

/// Such a list would take away a registration that has just been bought, or roll a machine's credits back.
void SpincupList::keepStatusesChangedSince(StatusMoments::Ticket askedAt, PlayerStatusList& statuses) const
{
    for (const double tourneyID : moments_.changedSince(askedAt)) {
        std::erase_if(statuses, [&](const auto& status) { return status->tourneyID() == tourneyID; });
        if (auto held = heldStatus(tourneyID))
            statuses.push_back(std::move(held));
    }
}

/// A purchase that the server may not have made when it built the list leaves the power-ups as bought.
void SpincupList::keepPowerUpsChangedSince(StatusMoments::Ticket askedAt, PlayerStatusList& statuses) const
{
    for (const double tourneyID : moments_.powerUpsChangedSince(askedAt)) {
        const auto held = heldStatus(tourneyID);
        const auto listed = firstOf(
            statuses, [&](const SpincupPlayerStatusVO& status) { return status.tourneyID() == tourneyID; });
        if (held && listed)
            listed->setPowerUps(held->powerUps());
    }
}

/// The server may have carried out a request that is still out before it built the list, and then that
/// request's answer holds figures older than the list's, or adds to them what they hold already. A status
/// that the list brings where none was held, as after a login, is such a change too.
void SpincupList::noteListedChanges(const PlayerStatusList& statuses)
{
    for (const auto& listed : statuses) {
        const auto held = heldStatus(listed->tourneyID());
        if (!held || (held != listed && amf::toValue(*held) != amf::toValue(*listed)))
            moments_.statusListed(listed->tourneyID());
    }
}

/// An instance that has left the list, and whose status no list brings any more, shows nothing; and a status
/// that comes back comes with a moment of its own.
void SpincupList::forgetUnheldMoments()
{
    moments_.keepOnly([this](double tourneyID) { return heldStatus(tourneyID) != nullptr; });
}

/// What the instance shows, if it is listed.
std::shared_ptr<SpincupPlayerStatusVO> SpincupList::heldStatus(double tourneyID) const
{
    if (const TourneyPtr tourney = getTourneyFromId(tourneyID))
        return tourney->playerStatus();
    return firstOf(playerTourneyList_,
                   [&](const SpincupPlayerStatusVO& status) { return status.tourneyID() == tourneyID; });
}

void SpincupList::attachPlayerStatuses()
{
    Logging::info("SpincupList.setAllPlayerStatusInList(): ", playerTourneyList_.size(), " statuses");
    for (const TourneyPtr& tourney : std::vector(tourneyList_.items())) {
        tourney->setPlayerStatus(firstOf(playerTourneyList_, [&](const SpincupPlayerStatusVO& status) {
            return status.tourneyID() == tourney->tourneyID();
        }));
    }
    tourneyList_.refresh();
}

void SpincupList::updatePlayerStatus(SpincupVO& tourney, int tourneyPlayerID, int registration,
                                     AmountVO balance)
{
    const bool isNew = !tourney.playerStatus();
    tourney.updatePlayerStatus(tourneyPlayerID, registration, balance);
    moments_.statusChanged(tourney.tourneyID());
    if (isNew && tourney.playerStatus())
        playerTourneyList_.push_back(tourney.playerStatus());
}

void SpincupList::setStatusDetails(const StatusDetailsPtr& details, int count)
{
    if (const TourneyPtr tourney = getTourneyFromId(details->tourneyID))
        tourney->setStatusDetails(details, count);
    Q_EMIT statusDetailsArrived(details);
}

} // namespace spincup

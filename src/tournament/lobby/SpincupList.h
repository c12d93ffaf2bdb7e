#pragma once

#include "tournament/lobby/SpincupVO.h"
#include "tournament/lobby/StatusCatchUp.h"
#include "tournament/lobby/StatusMoments.h"
#include "tournament/records/SlotDefinitionIds.h"

#include <span>

namespace spincup {

/// The client's picture of what the server offers: definitions, running instances and the player's statuses.
class SpincupList : public QObject, public SlotDefinitionIds {
    Q_OBJECT
    SPINCUP_OBSERVABLE(DefinitionList, definitionList, setDefinitionList, {})
    SPINCUP_OBSERVABLE(QDateTime, modified, setModified, {})
    SPINCUP_OBSERVABLE(double, tourneyListRevision, setTourneyListRevision, 0)

public:
    static constexpr std::chrono::seconds DEFAULT_T_LIST_UPDATE_TIMER_DELAY_SECS{10};

    /// The machines that this kind of device plays.
    static std::span<const int> getAllowedDefIds();

    /// In the server's order. Refreshed after a rebuild and after the player's statuses have been attached.
    ObservableList<TourneyPtr>& tourneyList() { return tourneyList_; }
    /// Whether the instances have ever arrived.
    bool tourneyListReady() const { return tourneyListReady_; }
    /// Also those whose instance is not listed.
    const PlayerStatusList& playerTourneyList() const { return playerTourneyList_; }

    /// Each gives the first match, or null.
    std::shared_ptr<SpincupDefinition> getDefinitionFromId(int id) const;
    std::shared_ptr<SpincupDefinition> getDefinitionFromTourneyId(double tourneyID) const;
    TourneyPtr getTourneyFromId(double tourneyID) const;
    TourneyPtr getTourneyFromName(const QString& name) const;
    TourneyPtr getTourneyFromTourneyPlayerId(int tourneyPlayerID) const;

    void requestCurrentTourneysList() const;
    void requestMyTourneyList() const;
    /// For a request that the server may have carried out unheard.
    StatusCatchUp& catchUp() { return catchUp_; }
    /// While it is on, the instances are asked for periodically.
    void setUpdateTimer(bool on);

    /// Makes all instances anew, except the active one; takes only the player counts unless `listChanged`.
    void updateTourneyList(const std::vector<SpincupInstanceVO>& instances, bool listChanged);
    /// Statuses that come before the instances are attached when those arrive. With `askedAt`, the ticket of
    /// the request that brought them, a status that an answer has changed since stays as the client holds it:
    /// the server may have built the list before it made that change. One whose power-ups alone have changed
    /// since takes its figures from the list and keeps the power-ups. A list asked for before the one on show
    /// is older than it as a whole, and is dropped. One that changes the figures on show puts in doubt the
    /// answers to requests sent before it came, but not a list asked for after it.
    void setAllPlayerStatusInList(PlayerStatusList statuses,
                                  std::optional<StatusMoments::Ticket> askedAt = {});
    void resetAllPlayerStatusInList(std::optional<StatusMoments::Ticket> askedAt = {})
    {
        setAllPlayerStatusInList({}, askedAt);
    }
    /// `SpincupVO::updatePlayerStatus`, filing the status if it is new.
    void updatePlayerStatus(SpincupVO& tourney, int tourneyPlayerID, int registration, AmountVO balance);
    /// When the statuses were asked for, played and changed.
    StatusMoments& moments() { return moments_; }
    const StatusMoments& moments() const { return moments_; }
    void setStatusDetails(const StatusDetailsPtr& details, int count);

Q_SIGNALS:
    /// For all details, whether or not their instance is listed.
    void statusDetailsArrived(const spincup::StatusDetailsPtr& details);

private:
    void poll() const;
    void rebuild(const std::vector<SpincupInstanceVO>& instances);
    TourneyPtr makeTourney(const SpincupInstanceVO& instance) const;
    void updateTourneyListRegistrations(const std::vector<SpincupInstanceVO>& instances);
    void attachPlayerStatuses();
    void keepStatusesChangedSince(StatusMoments::Ticket askedAt, PlayerStatusList& statuses) const;
    void keepPowerUpsChangedSince(StatusMoments::Ticket askedAt, PlayerStatusList& statuses) const;
    void noteListedChanges(const PlayerStatusList& statuses);
    void forgetUnheldMoments();
    std::shared_ptr<SpincupPlayerStatusVO> heldStatus(double tourneyID) const;

    ObservableList<TourneyPtr> tourneyList_;
    bool tourneyListReady_ = false;
    PlayerStatusList playerTourneyList_;
    StatusMoments moments_;
    std::optional<Milliseconds> updateInterval_;
    Timer updateTimer_;
    StatusCatchUp catchUp_{*this};
};

} // namespace spincup

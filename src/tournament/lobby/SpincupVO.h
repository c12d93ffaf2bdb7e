#pragma once

#include "platform/runtime/Observable.h"
#include "tournament/lobby/SpincupTopRankList.h"
#include "tournament/records/SpincupDefinition.h"
#include "tournament/records/SpincupPlayerStatusVO.h"

namespace spincup {

/// One run of a tournament definition, with the player's state in it and its standings.
/// Always held by a `shared_ptr`. At its end it drops its live data, unless it is the active instance.
class SpincupVO : public QObject, public std::enable_shared_from_this<SpincupVO> {
    Q_OBJECT
    SPINCUP_OBSERVABLE(bool, tourneyFull, setTourneyFull, false)
    SPINCUP_OBSERVABLE(bool, tourneyEnded, setTourneyEnded, false)
    SPINCUP_OBSERVABLE(bool, playerRegistered, setPlayerRegistered, false)

public:
    /// For `setStatusDetails`: details that all three rank lists take.
    static constexpr int ALL_RANKS = -1;

    /// `definition` is never null, and a later list of definitions does not replace it.
    SpincupVO(double tourneyID, std::shared_ptr<const SpincupDefinition> definition);

    double tourneyID() const { return tourneyID_; }
    const SpincupDefinition& definition() const { return *definition_; }
    const QString& name() const { return definition_->name; }
    AmountVO buyIn() const { return definition_->buyIn; }
    double buyInCents() const { return buyIn().cents; }
    Currency currency() const { return definition_->currency; }

    QDateTime getEndTime() const;
    /// Milliseconds by the server's clock; 0 once the end has passed.
    double getRemainingTime() const;

    /// Whether it is being viewed or played. The slot server keeps this up to date.
    bool isActive() const { return isActive_; }
    void setActive(bool active) { isActive_ = active; }

    int playersRegisteredCount() const { return playersRegisteredCount_; }
    void setPlayersRegisteredCount(int count);

    /// Null unless the player has registered.
    const std::shared_ptr<SpincupPlayerStatusVO>& playerStatus() const { return playerStatus_; }
    void setPlayerStatus(std::shared_ptr<SpincupPlayerStatusVO> status);
    /// The player's registration id; 0 without a status.
    int tourneyPlayerID() const { return playerStatus_ ? playerStatus_->tourneyPlayerID() : 0; }
    bool hasRegistration(int id) const { return playerStatus_ && tourneyPlayerID() == id; }

    /// The tier of the player's next registration; none before the buy-in and after the last play-on.
    std::optional<SpincupPlayonVO> getNextPlayon() const;
    /// The credits after the registration with that number; none when there can be no such registration.
    std::optional<AmountVO> calcNewBalance(int registration) const;
    /// What else it leaves the player with: a buy-in starts from nothing, a play-on keeps all three.
    AmountVO getWinnings(int registration) const;
    int getBonusBarCount(int registration) const;
    std::optional<SlotBonusClickResultVO> getBonusGameState(int registration) const;
    /// Takes in a confirmed registration.
    void updatePlayerStatus(int tourneyPlayerID, int registration, AmountVO balance);

    const std::optional<SpincupWinboxLimitVO>& winboxData() const { return winboxData_; }
    void setWinboxData(const std::optional<SpincupWinboxLimitVO>& limits);

    SpincupTopRankList& top10Rank() { return top10Rank_; }
    SpincupTopRankList& top25Rank() { return top25Rank_; }
    SpincupTopRankList& top100Rank() { return top100Rank_; }
    /// Details that were asked for `count` ranks feed the lists that are no longer than that.
    void setStatusDetails(const StatusDetailsPtr& details, int count = ALL_RANKS);
    void stopRankTimers();

    /// Drops standings, player status and winbox limits.
    void resetData();

    QString toString() const { return concat("SpincupVO(", tourneyID_, " ", name(), ")"); }

Q_SIGNALS:
    void playersRegisteredCountChanged();
    void playerStatusChanged();
    void winboxDataChanged();

private:
    std::array<SpincupTopRankList*, 3> rankLists() { return {&top10Rank_, &top25Rank_, &top100Rank_}; }
    bool isPlayon(int registration) const { return registration > 1 && playerStatus_; }
    void armResetTimer();

    double tourneyID_;
    std::shared_ptr<const SpincupDefinition> definition_;
    bool isActive_ = false;
    int playersRegisteredCount_ = 0;
    std::shared_ptr<SpincupPlayerStatusVO> playerStatus_;
    std::optional<SpincupWinboxLimitVO> winboxData_;
    SpincupTopRankList top10Rank_{*this, 10};
    SpincupTopRankList top25Rank_{*this, 25};
    SpincupTopRankList top100Rank_{*this, 100};
    Timer resetTimer_;
};

using TourneyPtr = std::shared_ptr<SpincupVO>;

} // namespace spincup

#pragma once

#include "screens/base/PlayerLookup.h"

namespace spincup {

struct SpincupLeaderboardRpcEntryV21VO;
struct SpincupRankV21VO;

/// One player's place, in a tournament or on a leaderboard.
class RankRow : public PlayerLookup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(int, rank, setRank, 0)
    /// The winnings, or the number of trophies.
    SPINCUP_PROPERTY(QString, score, setScore, {})
    SPINCUP_PROPERTY(bool, wonGoldLB, setWonGoldLB, false)
    SPINCUP_PROPERTY(bool, wonSilverLB, setWonSilverLB, false)
    SPINCUP_PROPERTY(bool, wonBronzeLB, setWonBronzeLB, false)

public:
    explicit RankRow(QObject* parent);

    void setData(const SpincupRankV21VO& entry);
    void setData(const SpincupLeaderboardRpcEntryV21VO& entry);

private:
    void nameAnswered(const QString& name) override;
    void setPlayer(const QString& id, const auto& entry);

    const char* logPrefix_ = "";
};

} // namespace spincup

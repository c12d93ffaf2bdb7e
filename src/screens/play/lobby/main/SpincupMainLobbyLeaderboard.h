#pragma once

#include "screens/base/PlayerLookup.h"
#include "screens/play/lobby/RowPool.h"
#include "screens/play/lobby/main/SpincupMainLobbyScreenPM.h"

namespace spincup {

/// One row of the strip: a player's rank, the leaderboard prizes that they have won, and their trophies.
class SpincupMainLobbyLeaderboardRenderer : public PlayerLookup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(int, rank, setRank, 0)
    SPINCUP_PROPERTY(QString, formattedRank, setFormattedRank, {})
    SPINCUP_PROPERTY(QString, formattedScore, setFormattedScore, {})
    SPINCUP_PROPERTY(bool, wonGoldLB, setWonGoldLB, false)
    SPINCUP_PROPERTY(bool, wonSilverLB, setWonSilverLB, false)
    SPINCUP_PROPERTY(bool, wonBronzeLB, setWonBronzeLB, false)

public:
    /// A row without an entry is not shown, and stays as it is.
    void setData(const std::shared_ptr<SpincupLeaderboardRpcEntryV21VO>& entry);
};

/// The main lobby's leaderboard strip: the texts and rows of the board that its presentation model selects.
class SpincupMainLobbyLeaderboard final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    SPINCUP_PROPERTY(int, selectedTabId, setSelectedTabId, 0)
    // Of the board on show, and empty until there is one.
    SPINCUP_PROPERTY(QString, winners, setWinners, {})
    SPINCUP_PROPERTY(QString, prizeCurrency, setPrizeCurrency, {})
    SPINCUP_PROPERTY(QString, amountString, setAmountString, {})
    SPINCUP_PROPERTY(QString, timeLeft, setTimeLeft, {})
    SPINCUP_PROPERTY(QString, myStatusText, setMyStatusText, {})
    SPINCUP_PROPERTY(QString, trophyPicture, setTrophyPicture, {})

public:
    explicit SpincupMainLobbyLeaderboard(SpincupMainLobbyLeaderboardPM& pModel);

    QAbstractItemModel* rows() { return &rows_; }

    void showHandler() { pModel_.handleShow(); }
    void hideHandler() { pModel_.handleHide(); }
    void initHandler() { pModel_.initHandler(); }
    Q_INVOKABLE void clickHandler(int tabId);

private:
    void showBoard();
    void showTimeLeft();

    SpincupMainLobbyLeaderboardPM& pModel_;
    RowPool<SpincupMainLobbyLeaderboardRenderer> rows_;
};

} // namespace spincup

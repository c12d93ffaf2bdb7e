#pragma once

#include "core/values/TrophyType.h"
#include "screens/base/Screen.h"
#include "screens/boards/grid/PagedGridPM.h"

namespace spincup {

struct SpincupLeaderboardRpcVO;

/// One leaderboard of the current period.
class LeaderboardRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "Gold", "Silver", "Bronze" or empty.
    SPINCUP_PROPERTY(QString, kind, setKind, {})
    SPINCUP_PROPERTY(QString, end, setEnd, {})
    SPINCUP_PROPERTY(QString, prizeAmountText, setPrizeAmountText, {})
    SPINCUP_PROPERTY(QString, prizeCurrency, setPrizeCurrency, {})

public:
    using QObject::QObject;

    void setData(const SpincupLeaderboardRpcVO& board);

    /// Opens the board's ranks.
    Q_INVOKABLE void clickHandler() const;

private:
    std::optional<TrophyType> baseType_;
};

/// The first three leaderboards of the list that a login brings.
class SpincupLeaderboardLobbyScreenPM final : public PagedGridPM {
    Q_OBJECT

public:
    SpincupLeaderboardLobbyScreenPM();

private:
    void handleFirstShow() override;
};

/// The page on which a leaderboard is chosen.
class SpincupLeaderboardLobbyScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(spincup::PagedGridPM* pModel READ pModel CONSTANT)

public:
    SpincupLeaderboardLobbyScreen() : Screen("Spincup.Screens.Boards/SpincupLeaderboardLobbyView") {}

    PagedGridPM* pModel() { return &pModel_; }

private:
    void initHandler() override { pModel_.handleShow(); }

    SpincupLeaderboardLobbyScreenPM pModel_;
};

} // namespace spincup

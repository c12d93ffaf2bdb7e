#pragma once

#include "core/CountDownTimer.h"
#include "screens/base/Screen.h"
#include "tournament/lobby/SpincupVO.h"

namespace spincup {

/// What the five cells of one row of the tournament lobby show. While its screen shows, it counts the time
/// down, and marks its instance as ended when that has run out.
class SpincupLobbyRow final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, name, setName, {})
    SPINCUP_PROPERTY(QString, desc, setDesc, {})
    SPINCUP_PROPERTY(QString, icon, setIcon, {})
    SPINCUP_PROPERTY(bool, tourneyFull, setTourneyFull, false)
    SPINCUP_PROPERTY(bool, playerRegistered, setPlayerRegistered, false)
    SPINCUP_PROPERTY(QString, currency, setCurrency, {})
    SPINCUP_PROPERTY(QString, buyin, setBuyin, {})
    SPINCUP_PROPERTY(QString, countdownText, setCountdownText, {})
    SPINCUP_PROPERTY(bool, endsSoon, setEndsSoon, false)

public:
    explicit SpincupLobbyRow(const Screen& parentScreen);

    /// A row without an instance is not shown, and does not count.
    void setData(TourneyPtr tourney);

    Q_INVOKABLE void clickHandler();

Q_SIGNALS:
    void detailsButtonClicked(const spincup::TourneyPtr& tourney);

private:
    void showDefinition(const SpincupDefinition& definition);
    void updateCountdown();
    void countdownHandler();
    void markEnded();

    const Screen& parentScreen_;
    TourneyPtr lobbyData_;
    Watches statusWatches_;
    CountDownTimer countdownTimer_;
};

} // namespace spincup

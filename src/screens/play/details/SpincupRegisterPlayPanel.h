#pragma once

#include "tournament/lobby/SpincupVO.h"

#include <QQmlEngine>

namespace spincup {

class SpincupDetailsScreenPM;

/// The one button that registers for the active tournament or opens its machine, and the dialogue behind it.
class SpincupRegisterPlayPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum State {
        BUTTON_STATE_NONE,
        BUTTON_STATE_PLAY,
        BUTTON_STATE_REGISTER,
        BUTTON_STATE_INACTIVE,
        BUTTON_STATE_FULL
    };
    Q_ENUM(State)

    static constexpr auto BUTTON_LABEL_PLAY = "Play";
    static constexpr auto BUTTON_LABEL_REGISTER = "Register";
    static constexpr auto BUTTON_LABEL_INACTIVE = "Closed";
    static constexpr auto REQUEST_TIMEOUT_SECS = 10s;
    /// With this much time left, or less, the player is warned before buying in.
    static constexpr Milliseconds END_SOON = 2min;

    SPINCUP_PROPERTY(State, regButtonState, setRegButtonState, BUTTON_STATE_NONE)
    SPINCUP_PROPERTY(QString, regButtonLabel, setRegButtonLabel, BUTTON_LABEL_REGISTER)
    SPINCUP_PROPERTY(bool, regButtonActive, setRegButtonActive, false)
    SPINCUP_PROPERTY(QString, iconUrl, setIconUrl, {})

public:
    explicit SpincupRegisterPlayPanel(const SpincupDetailsScreenPM& pModel) : pModel_(pModel) {}

    void initHandler();
    Q_INVOKABLE void clickHandler();

private:
    void setTourney(TourneyPtr tourney);
    QString getIconUrl() const;
    void updateRegistrationStatus(bool registered);
    void updatePlayerCount();
    void requestTimeout();
    void showRegistration(bool registered);
    void setState(State state, const QString& label);

    void clickRegister(bool force);
    void continueRegistration(bool go);
    void completeRegistration(bool ok);

    const SpincupDetailsScreenPM& pModel_;
    TourneyPtr tourney_;
    Watches tourneyWatches_;
    Timer waitTimer_;
};

} // namespace spincup

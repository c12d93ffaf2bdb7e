#pragma once

#include "core/CountDownTimer.h"
#include "popups/tournament/notices/NoticePopup.h"

namespace spincup {

/// No credits and no play-on are left. OK leads to the tournament lobby.
class SpincupGameOverPopupFB : public NoticePopup {
    Q_OBJECT

public:
    explicit SpincupGameOverPopupFB(CloseHandler externalCloseHandler = {});

private:
    void accepted() override;
};

/// The credits do not cover the bet. OK offers the play-on, if there is one.
class SpincupBetTooBigPopupFB : public NoticePopup {
    Q_OBJECT

public:
    explicit SpincupBetTooBigPopupFB(bool playonAvailable, CloseHandler externalCloseHandler = {});

private:
    void accepted() override;

    bool playonAvailable_;
};

/// Asks whether to register for a tournament that is about to end.
class SpincupEndSoonWarningPopupFB : public NoticePopup {
    Q_OBJECT

public:
    /// `countdownTimer` may be null, and may end first. The handler learns whether the player goes on.
    explicit SpincupEndSoonWarningPopupFB(const CountDownTimer* countdownTimer,
                                          std::function<void(bool)> externalCloseHandler = {});

private:
    void popupOpen() override;
    void popupClose() override;
    void okHandler() override;
    void showContent() override;

    QPointer<const CountDownTimer> countdownTimer_;
    std::function<void(bool)> externalCloseHandler_;
    Watches binding_;
    bool continueRegistration_ = false;
};

/// A power-up cannot be bought just now. Its first button leads to the tutorial.
class SpincupPowerNotAllowedPopupFB : public NoticePopup {
    Q_OBJECT

public:
    explicit SpincupPowerNotAllowedPopupFB(CloseHandler externalCloseHandler = {});

private:
    void accepted() override;
};

} // namespace spincup

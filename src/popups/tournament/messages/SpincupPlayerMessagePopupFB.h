#pragma once

#include "core/values/PlayerMessages.h"
#include "popups/frame/notices/InfoPopups.h"

namespace spincup {

/// Works through the main model's messages from the front. It deals with those that need no window until it
/// comes to one that does; when that window has closed, another such popup carries on.
class SpincupPlayerMessagePopupFB : public SpincupInfoPopup {
    Q_OBJECT

public:
    enum Navigation { NO_NAVIGATION = -1, MAIN_LOBBY, TUTORIAL };

    /// Called once the last message is done, perhaps before `openPopup` returns. Not called if the list is
    /// empty to begin with, nor if a message demands an upgrade.
    using EndCallback = std::function<void(int navigateToScreen, bool messagesShown)>;

    explicit SpincupPlayerMessagePopupFB(EndCallback externalCloseHandler = {});

    PopupType popupType() const override { return PopupType::PLAYER_MESSAGE_POPUP; }

private:
    static constexpr auto CLOSE_LABEL = "Close";
    static constexpr auto PLAY_LABEL = "Play";
    static constexpr auto TUTORIAL_LABEL = "Tutorial";

    enum class Outcome { HANDLED, SKIPPED, WAITING };

    void popupOpen() override;
    void popupClose() override;
    void validationHandler(bool valid) override;

    void workThroughList();
    Outcome handleMsg();
    static Outcome skipMsg();
    template <typename Message>
    Outcome handleAs();
    static Outcome handle(const PlayerIntervalBonusMessageVO& message);
    static Outcome handle(const PlayerSpecialOfferMessageVO& message);
    static Outcome handle(const PlayerUpgradeMessageVO& message);
    void show(const PlayerLottoMessageVO& message);
    void show(const PlayerMarketingMessageVO& message);
    void show(const PlayerWelcomeMessageVO& message);
    void show(const SpincupLBWinMessageVO& message);
    void show(const TourneyRankMessageVO& message);
    void show(const PlayerSpecialBonusMessageVO& message);
    void show(const PlayerInfoMessageVO& message);
    bool processMsgList(Outcome outcome);

    PopupWindowFB& openMessageWindow(const QString& header, Milliseconds timeout,
                                     const QString& closeLabel = CLOSE_LABEL,
                                     ButtonLook closeLook = OK_BUTTON);
    void tutorialHandler();
    void paidHandler();

    EndCallback externalCloseHandler_;
    std::shared_ptr<PlayerMessageListVO> messages_;
    std::shared_ptr<PlayerMessageVO> message_;
    Navigation navigation_ = MAIN_LOBBY;
    QPointer<PopupButton> closeButton_;
    QPointer<PopupButton> tutorialButton_;
};

} // namespace spincup

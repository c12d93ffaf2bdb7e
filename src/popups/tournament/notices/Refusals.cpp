/*
 * Tells the player why play, a bet, a registration or a power-up cannot simply go ahead, and lets
 * OK lead to a way on. Most of these popups hand a finished description to NoticePopup and do
 * their follow-up in accepted, which runs after the popup has closed. The warning about a
 * tournament's end differs: it redraws its body as a countdown runs and reports the player's
 * choice through a handler of its own.
 */
#include "popups/tournament/notices/Refusals.h"

#include "core/StaticUtils.h"
#include "popups/tournament/purchases/SpincupRegisterPopupFB.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

constexpr auto BET_TOO_BIG_POPUP_TIMEOUT_SECS = 20s;
constexpr auto END_SOON_POPUP_TIMEOUT_SECS = 30s;

struct SpincupGameOverPopupContentFB : PopupContent {
    SpincupGameOverPopupContentFB()
    {
        categorySymbol = popupPicture("game-over");
        lines = {{"You have no credits left!"}, {"But you can find a new Tourney to play."}};
        closing = {{"Click OK for more Tourneys!"}};
    }
};

struct SpincupBetTooBigPopupContentFB : PopupContent {
    explicit SpincupBetTooBigPopupContentFB(bool playonAvailable)
    {
        categorySymbol = popupPicture("bet-too-big");
        if (playonAvailable)
            lines = {{"Bet too big! Adjust your bet size to spin,"}, {"or click OK to buy more credits."}};
        else
            lines = {{"Bet too big! Adjust your bet size to spin!"}};
    }
};

// The countdown value is in milliseconds: 90000 is shown as 90 seconds, and a value below zero,
// such as -500, is held at 0.
struct SpincupEndSoonWarningPopupContentFB : PopupContent {
    explicit SpincupEndSoonWarningPopupContentFB(double countdownValue)
    {
        categorySymbol = popupPicture("end-soon");
        lines = {{"This Tourney is about to end."},
                 {"Click OK to proceed with registration,"},
                 {"or Cancel to find another Tourney instead."}};
        closing = {{"Time left in Tourney: "},
                   {.accent = StaticUtils::formatSeconds(std::max(0.0, countdownValue / 1000))}};
    }
};

struct SpincupPowerNotAllowedPopupContentFB : PopupContent {
    SpincupPowerNotAllowedPopupContentFB()
    {
        categorySymbol = popupPicture("power-locked");
        lines = {{"The chosen PowerUp is not available"}, {"at the moment."}};
        closing = {{"See the Tutorial for more info!"}};
    }
};

} // namespace

SpincupGameOverPopupFB::SpincupGameOverPopupFB(CloseHandler externalCloseHandler)
    : NoticePopup(
          {.header = "Game Over!", .buttons = Buttons::OK_CANCEL, .content = SpincupGameOverPopupContentFB()},
          std::move(externalCloseHandler))
{}

void SpincupGameOverPopupFB::accepted()
{
    tourneyModel().navigateToPlayLobbyScreen();
}

// One flag picks the text, the buttons and, kept in playonAvailable_, what OK does, so the three
// cannot disagree.
SpincupBetTooBigPopupFB::SpincupBetTooBigPopupFB(bool playonAvailable, CloseHandler externalCloseHandler)
    : NoticePopup({.header = "Spin Failed!",
                   .buttons = playonAvailable ? Buttons::OK_CANCEL : Buttons::OK,
                   .timeout = BET_TOO_BIG_POPUP_TIMEOUT_SECS,
                   .content = SpincupBetTooBigPopupContentFB(playonAvailable)},
                  std::move(externalCloseHandler)),
      playonAvailable_(playonAvailable)
{}

// Without a play-on the only button is OK, and pressing it does no more than close the popup.
void SpincupBetTooBigPopupFB::accepted()
{
    if (playonAvailable_)
        openPopup<SpincupRegisterPopupFB>();
}

// The handler takes a bool, so it is kept here and the base gets none. The notice has no content
// either, because showContent is overridden.
SpincupEndSoonWarningPopupFB::SpincupEndSoonWarningPopupFB(const CountDownTimer* countdownTimer,
                                                           std::function<void(bool)> externalCloseHandler)
    : NoticePopup({.header = "Tourney is ending...",
                   .buttons = Buttons::OK_CANCEL,
                   .timeout = END_SOON_POPUP_TIMEOUT_SECS}),
      countdownTimer_(countdownTimer), externalCloseHandler_(std::move(externalCloseHandler))
{}

void SpincupEndSoonWarningPopupFB::popupOpen()
{
    NoticePopup::popupOpen();
    // The base may have declined to open, and showContent dereferences popup_, so the timer is
    // watched only once a window is there. A null timer leaves the body at zero.
    if (isOpen() && countdownTimer_)
        binding_.add(connect(countdownTimer_, &CountDownTimer::countdownValueChanged, this,
                             &SpincupEndSoonWarningPopupFB::showContent));
}

// Runs once while opening and again on each change of the countdown. countdownTimer_ turns null if
// the timer is destroyed, and the time left then counts as 0.
void SpincupEndSoonWarningPopupFB::showContent()
{
    SpincupEndSoonWarningPopupContentFB(countdownTimer_ ? countdownTimer_->countdownValue() : 0)
        .showIn(*popup_);
}

void SpincupEndSoonWarningPopupFB::popupClose()
{
    // The watch ends before the window goes; a later tick would otherwise call showContent without
    // a window.
    binding_.clear();
    NoticePopup::popupClose();
    if (externalCloseHandler_)
        externalCloseHandler_(continueRegistration_);
}

void SpincupEndSoonWarningPopupFB::okHandler()
{
    // This must come before the base call, which closes the popup and so makes popupClose pass the
    // flag on. A close that does not come through here reports false.
    continueRegistration_ = true;
    NoticePopup::okHandler();
}

SpincupPowerNotAllowedPopupFB::SpincupPowerNotAllowedPopupFB(CloseHandler externalCloseHandler)
    : NoticePopup({.header = "Tourney Power-Up",
                   .buttons = Buttons::OK_CANCEL,
                   .content = SpincupPowerNotAllowedPopupContentFB()},
                  std::move(externalCloseHandler))
{
    // The label and width are set in the constructor because addButtons reads them when the popup
    // opens.
    okButtonLabel_ = "Tutorial";
    okButtonLook_.width = 180;
}

void SpincupPowerNotAllowedPopupFB::accepted()
{
    tourneyModel().navigateToHelpScreen();
}

} // namespace spincup

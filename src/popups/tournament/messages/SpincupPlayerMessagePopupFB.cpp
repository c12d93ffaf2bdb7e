/*
 * Works through the player's waiting messages one by one. A message that needs no window is dealt
 * with or skipped at once, and the loop goes on to the next; one that needs a window stops the
 * loop until that window closes. Closing takes the message off the list and opens a new popup of
 * this class if more are left. When the list runs out, the external handler is told where to
 * navigate and whether the last message was handled.
 */
#include "popups/tournament/messages/SpincupPlayerMessagePopupFB.h"

#include "core/ISettingsSource.h"
#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "popups/tournament/messages/MarketingContent.h"
#include "popups/tournament/messages/MessageContents.h"
#include "popups/tournament/offers/SpincupUpgradeNeededPopupFB.h"
#include "server/bonus/BonusController.h"
#include "server/model/MainModel.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

constexpr auto LOTTO_POPUP_TIMEOUT_SECS = 10s;
constexpr auto MARKETING_POPUP_TIMEOUT_SECS = 20s;
constexpr auto WELCOME_POPUP_TIMEOUT_SECS = 30s;
constexpr auto LB_WIN_POPUP_TIMEOUT_SECS = 30s;
constexpr auto TOURNEY_PAID_POPUP_TIMEOUT_SECS = 10s;
constexpr auto SPECIAL_BONUS_POPUP_TIMEOUT_SECS = 30s;
constexpr auto INFO_POPUP_TIMEOUT_SECS = 30s;

} // namespace

SpincupPlayerMessagePopupFB::SpincupPlayerMessagePopupFB(EndCallback externalCloseHandler)
    : externalCloseHandler_(std::move(externalCloseHandler)), messages_(mainModel().playerMessages())
{}

void SpincupPlayerMessagePopupFB::popupOpen()
{
    if (messages_ && messages_->length() > 0)
        workThroughList();
    else
        Logging::error("SpincupPlayerMessagePopupFB.handleMsg(): No more messages");
    // No window came up, because each message was dealt with at once, another popup took over or
    // the list was empty. Nothing would close this object later, so it deletes itself.
    if (!isOpen())
        deleteLater();
}

void SpincupPlayerMessagePopupFB::workThroughList()
{
    Outcome outcome = handleMsg();
    // WAITING is tested first, so that a message still on show stays on the list until
    // `popupClose` removes it.
    while (outcome != Outcome::WAITING && processMsgList(outcome))
        outcome = handleMsg();
}

/// Takes the message off the list, and ends the chain if that was the last. True if more are left.
bool SpincupPlayerMessagePopupFB::processMsgList(Outcome outcome)
{
    messages_->deleteMessage(message_);
    if (messages_->length() > 0)
        return true;
    // Only the last message's outcome counts: if it was skipped, the handler gets `NO_NAVIGATION`
    // and false, even if earlier ones were handled.
    const bool isHandled = outcome == Outcome::HANDLED;
    if (externalCloseHandler_)
        externalCloseHandler_(isHandled ? navigation_ : NO_NAVIGATION, isHandled);
    return false;
}

void SpincupPlayerMessagePopupFB::popupClose()
{
    SpincupInfoPopup::popupClose();
    // A message whose window has closed counts as handled, whichever way it was closed. The next
    // popup gets the same handler, so the chain still ends with a single report.
    if (processMsgList(Outcome::HANDLED))
        openPopup<SpincupPlayerMessagePopupFB>(externalCloseHandler_);
}

template <typename Message>
auto SpincupPlayerMessagePopupFB::handleAs() -> Outcome
{
    // The type field and the actual class may disagree; such a message is skipped, not misread.
    const auto* message = dynamic_cast<const Message*>(message_.get());
    if (!message)
        return skipMsg();
    // Chosen at compile time. A message class with a `handle` overload reports its own outcome;
    // one with only `show`, such as `PlayerInfoMessageVO`, always waits for its window. A new
    // message class needs one of the two and a case in `handleMsg`.
    if constexpr (requires { handle(*message); }) {
        return handle(*message);
    } else {
        show(*message);
        return Outcome::WAITING;
    }
}

auto SpincupPlayerMessagePopupFB::handleMsg() -> Outcome
{
    // Kept in a member, since `processMsgList` needs it again after the window has closed.
    message_ = messages_->getNextMessage();
    if (!message_)
        return skipMsg();
    Logging::debug("SpincupPlayerMessagePopupFB.handleMsg(): msg=", message_);
    switch (message_->type) {
    case PlayerMessageVO::DAILY_LOTTO_MSG: return handleAs<PlayerLottoMessageVO>();
    case PlayerMessageVO::MARKETING_MSG: return handleAs<PlayerMarketingMessageVO>();
    case PlayerMessageVO::WELCOME_MSG: return handleAs<PlayerWelcomeMessageVO>();
    case PlayerMessageVO::LEADERBOARD_WIN_MSG: return handleAs<SpincupLBWinMessageVO>();
    case PlayerMessageVO::INTERVAL_BONUS_MSG: return handleAs<PlayerIntervalBonusMessageVO>();
    case PlayerMessageVO::SPECIAL_BONUS_MSG: return handleAs<PlayerSpecialBonusMessageVO>();
    case PlayerMessageVO::INFO_MSG: return handleAs<PlayerInfoMessageVO>();
    case PlayerMessageVO::SPECIAL_OFFER_MSG: return handleAs<PlayerSpecialOfferMessageVO>();
    case PlayerMessageVO::TOURNEY_RANK_MSG: return handleAs<TourneyRankMessageVO>();
    case PlayerMessageVO::UPGRADE_MSG: return handleAs<PlayerUpgradeMessageVO>();
    }
    // Reached only by a type that has no case above, as every case returns.
    Logging::error("SpincupPlayerMessagePopupFB.setupMessage(): Unknown msg type: ", message_);
    return Outcome::SKIPPED;
}

auto SpincupPlayerMessagePopupFB::skipMsg() -> Outcome
{
    Logging::error("SpincupPlayerMessagePopupFB.handleMsg(): Invalid msg type");
    return Outcome::SKIPPED;
}

auto SpincupPlayerMessagePopupFB::handle(const PlayerIntervalBonusMessageVO& message) -> Outcome
{
    // Needs no window: the countdown starts and the loop moves on.
    mainModel().bonus().initCountdown(message.millis, message.amount);
    return Outcome::HANDLED;
}

auto SpincupPlayerMessagePopupFB::handle(const PlayerSpecialOfferMessageVO& message) -> Outcome
{
    // A message without a product clears the offer set before.
    tourneyModel().setSpecialOffer(message.product ? std::optional(*message.product) : std::nullopt);
    return Outcome::HANDLED;
}

auto SpincupPlayerMessagePopupFB::handle(const PlayerUpgradeMessageVO& message) -> Outcome
{
    // The settings are applied before the version is compared, so a client that is new enough
    // receives them too.
    for (const auto& [key, value] : message.pushedProperties.value_or(PushedProperties())) {
        Logging::debug("prop:", key, ", value:", loggableSetting(key, value));
        StaticUtils::setProperty(key, value);
    }
    // An equal version is enough: with 5 required, client 5 moves on to the next message and
    // client 4 gets the upgrade popup.
    if (message.requiredClientVersion <= mainModel().clientVersion())
        return Outcome::SKIPPED;
    openPopup<SpincupUpgradeNeededPopupFB>();
    // The upgrade popup is a separate one. This popup has no window and goes away in `popupOpen`,
    // while the message stays on the list.
    return Outcome::WAITING;
}

void SpincupPlayerMessagePopupFB::show(const PlayerLottoMessageVO& message)
{
    // The content is put together before the window opens, as the object of a call is evaluated
    // before its arguments.
    PlayerLottoPopupContentFB(message).showIn(openMessageWindow("Daily Bonus", LOTTO_POPUP_TIMEOUT_SECS));
}

void SpincupPlayerMessagePopupFB::show(const PlayerMarketingMessageVO& message)
{
    MarketingContent::showIn(openMessageWindow("Info Message!", MARKETING_POPUP_TIMEOUT_SECS), message);
}

void SpincupPlayerMessagePopupFB::show(const PlayerWelcomeMessageVO&)
{
    SpincupPlayerWelcomePopupContentFB().showIn(
        openMessageWindow("Welcome!", WELCOME_POPUP_TIMEOUT_SECS, PLAY_LABEL));
    // Kept in a member so that `validationHandler` can enable it together with the close button.
    tutorialButton_ = addButton(TUTORIAL_LABEL, CANCEL_BUTTON)
                          ->onClick(this, &SpincupPlayerMessagePopupFB::tutorialHandler);
}

void SpincupPlayerMessagePopupFB::show(const SpincupLBWinMessageVO& message)
{
    SpincupPlayerLbWinPopupContentFB(message).showIn(openMessageWindow("Wow!", LB_WIN_POPUP_TIMEOUT_SECS));
}

void SpincupPlayerMessagePopupFB::show(const TourneyRankMessageVO& message)
{
    navigation_ = NO_NAVIGATION;
    SpincupPrizePaidPopupContentFB(message).showIn(openMessageWindow(
        "Tourney settled!", TOURNEY_PAID_POPUP_TIMEOUT_SECS, "Cancel", {CANCEL_BUTTON.styleName, 150}));
    // Enabled here because `validationHandler` knows only the close and tutorial buttons.
    addButton("Ok", OK_BUTTON)->onClick(this, &SpincupPlayerMessagePopupFB::paidHandler)->setEnabled(true);
}

void SpincupPlayerMessagePopupFB::show(const PlayerSpecialBonusMessageVO& message)
{
    SpincupPlayerSpecialBonusPopupContentFB(message).showIn(
        openMessageWindow(message.headerText.value_or(""), SPECIAL_BONUS_POPUP_TIMEOUT_SECS));
}

void SpincupPlayerMessagePopupFB::show(const PlayerInfoMessageVO& message)
{
    SpincupPlayerInfoPopupContentFB(message).showIn(
        openMessageWindow(message.headerText.value_or(""), INFO_POPUP_TIMEOUT_SECS));
}

PopupWindowFB& SpincupPlayerMessagePopupFB::openMessageWindow(const QString& header, Milliseconds timeout,
                                                              const QString& closeLabel, ButtonLook closeLook)
{
    // Must come first: the header, the button and the returned reference all need `popup_`.
    openWindow();
    popup_->setHeaderText(header);
    closeButton_ = addButton(closeLabel, closeLook)->onClick(this, &Popup::close);
    // Set before `startTimeout`, so that the timer runs with this message's own time.
    popupTimeout_ = timeout;
    startTimeout();
    return *popup_;
}

void SpincupPlayerMessagePopupFB::validationHandler(bool valid)
{
    // `closeButton_` exists only once `openMessageWindow` has run; the tutorial button exists only
    // for the welcome message and is therefore tested.
    closeButton_->setEnabled(valid);
    if (tutorialButton_)
        tutorialButton_->setEnabled(valid);
}

void SpincupPlayerMessagePopupFB::tutorialHandler()
{
    // Set before closing, because `processMsgList` reads `navigation_` when the popup closes.
    navigation_ = TUTORIAL;
    close();
}

void SpincupPlayerMessagePopupFB::paidHandler()
{
    Logging::debug("SpincupPrizeWonPopupFB:okHandler(): No Publish on mobile.");
    // Leaves `navigation_` as `show` set it, so Ok and Cancel both end the message without sending
    // the player anywhere.
    close();
}

} // namespace spincup

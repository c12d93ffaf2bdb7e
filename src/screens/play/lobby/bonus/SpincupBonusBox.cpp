/*
 * Loads the bonus clip once the lobby is ready, then maps the controller's signals onto the clip's
 * ready, payout and countdown states. Control runs from componentComplete through initHandler and
 * loadClip to adoptClip, which connects the handlers only when bonusBox_ is set. A click sets
 * bonusRequested_ and dispatches the request; collectEnded clears the flag and chooses between the
 * payout and the current availability.
 */
#include "screens/play/lobby/bonus/SpincupBonusBox.h"

#include "platform/clips/Movie.h"
#include "platform/runtime/Logging.h"
#include "screens/play/lobby/bonus/ClipBonusBox.h"
#include "server/bonus/BonusController.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"

namespace spincup {

namespace {

constexpr auto BONUS_MOVIE = "app:/ui/lobby/BonusBoxMC.rkm";
constexpr auto BONUS_SOUND = "ui/sounds/bonus_collect.ogg";

void logLoadFailure(const QString& reason)
{
    Logging::error("SpincupBonusBox: could not load ", BONUS_MOVIE, ": ", reason);
}

} // namespace

SpincupBonusBox::SpincupBonusBox(QQuickItem* parent)
    : QQuickItem(parent), bonusController_(mainModel().bonus())
{}

void SpincupBonusBox::componentComplete()
{
    QQuickItem::componentComplete();
    if (lobby_->isCreationComplete()) // the lobby was passed through before anything could show it
        initHandler();
    else
        connect(lobby_, &Screen::creationComplete, this, &SpincupBonusBox::initHandler);
}

void SpincupBonusBox::initHandler()
{
    // The controller is told the lobby's visibility as it is now, and the connection that follows
    // passes on later changes.
    bonusController_.initBonus(BONUS_COUNTDOWN, lobby_->isShown(), BONUS_SOUND, true);
    connect(lobby_, &Screen::isShownChanged, this,
            [this] { bonusController_.setScreenVisible(lobby_->isShown()); });
    loadClip();
}

void SpincupBonusBox::loadClip()
{
    // Both classes are registered before the load begins, as adoptClip accepts the root only if it
    // is a ClipBonusBox.
    ClipButton::registerClass();
    ClassRegistry::getInstance().add<ClipBonusBox>(ClipBonusBox::CLASS_NAME);
    loader_.load(
        QUrl(BONUS_MOVIE), [this](Owned<Clip> root) { adoptClip(std::move(root)); }, logLoadFailure);
}

void SpincupBonusBox::adoptClip(Owned<Clip> root)
{
    bonusBox_ = qobject_cast<ClipBonusBox*>(root.get());
    if (!bonusBox_)
        return logLoadFailure("it is no bonus box");
    // Ownership passes from the handle to this item as the QObject parent, and bonusBox_ stays a
    // plain pointer to the same object.
    root.release()->setParent(this);
    bonusBox_->setVisible(false);
    bonusBox_->setParentItem(this);

    const BonusController* bonus = &bonusController_;
    watch(bonus, &BonusController::initializedChanged, this, [this] { bonusShowHandler(); });
    watch(bonus, &BonusController::bonusAvailableChanged, this, [this] { bonusStateHandler(); });
    watch(bonus, &BonusController::countdownValueChanged, this, [this] { bonusCountdownHandler(); });
    connect(bonus, &BonusController::collectEnded, this, &SpincupBonusBox::collectEnded);
}

/// The controller is unbound again when a player logs out, and the box waits for the next player's bonus.
void SpincupBonusBox::bonusShowHandler()
{
    if (!bonusController_.initialized()) {
        // A request left open by one player would otherwise keep bonusStateHandler silent for the
        // next one.
        bonusRequested_ = false;
        return showBonus(false);
    }
    // The amount is handed over before showAvailability, which may build the button from it.
    bonusBox_->initBonusBox([this] { clickHandler(); }, bonusController_.bonusAmount());
    showBonus(true);
    showAvailability("bonusShowHandler");
}

void SpincupBonusBox::showBonus(bool shown)
{
    bonusBox_->setVisible(shown);
    setShowsBonus(shown);
}

/// While a request is under way the box waits for its end, which alone tells whether anything was paid.
void SpincupBonusBox::bonusStateHandler()
{
    if (bonusController_.initialized() && !bonusRequested_)
        showAvailability("bonusStateHandler");
}

void SpincupBonusBox::bonusCountdownHandler()
{
    if (!bonusController_.initialized())
        return;
    // The controller counts in milliseconds and the clip in seconds, so 90000 is passed on as 90.
    // While a bonus is available, the time left counts as 0.
    const double left = bonusController_.bonusAvailable() ? 0 : bonusController_.countdownValue();
    bonusBox_->bonusCountdownHandler(left / 1000);
}

void SpincupBonusBox::clickHandler()
{
    // Set before the dispatch, so that an availability change that the dispatch sets off at once
    // is already held back.
    bonusRequested_ = true;
    GetIntervalBonusEvent().dispatch();
}

void SpincupBonusBox::collectEnded(AmountVO credited)
{
    // Cleared first, because bonusStateHandler does nothing while it is set. When nothing was
    // credited, that call returns the box to the button or the countdown.
    bonusRequested_ = false;
    if (credited.cents > 0)
        bonusBox_->initPayoutView(credited);
    else
        bonusStateHandler();
}

void SpincupBonusBox::showAvailability(const char* handler)
{
    const bool available = bonusController_.bonusAvailable();
    Logging::debug("SpincupBonusBox.", handler, "(): bonus is ", available ? "available" : "unavailable");
    if (available)
        bonusBox_->initButtonView();
    else
        bonusBox_->initCountdownView();
}

} // namespace spincup

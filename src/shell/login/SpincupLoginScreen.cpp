/*
 * Runs the login page: it mirrors the busy and logged-in states of the models into the properties
 * of the view, and starts the logins. Each way to log in first gives up a form that is still being
 * built and logs the former player out, so the new login starts clean. The end of a login, good or
 * bad, leads to `stopWaiting`, which also withdraws the offer to cancel.
 */
#include "shell/login/SpincupLoginScreen.h"

#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Logging.h"
#include "platform/storage/Folders.h"
#include "popups/tournament/notices/SpincupChangeNicknamePopupFB.h"
#include "server/bridge/KVNExtensionServer.h"
#include "server/model/MainModel.h"
#include "server/social/MobileAvatarUtil.h"
#include "server/social/PlayerDataFB.h"
#include "shell/login/SpincupKVNExtension.h"
#include "shell/login/SpincupLoginScreenPM.h"
#include "tournament/model/SpincupModel.h"
#include "widgets/paint/CachedPainting.h"
#include "widgets/view/Views.h"

namespace spincup {
namespace {

constexpr qreal DIMMED = 0.5;

bool runsInWebPage()
{
    // An instance of the web kind whose address starts with "app:" does not count as running in a
    // page.
    return KVNExtensionServer::isWebInstance() &&
           !Folders::getInstance().applicationAddress().startsWith("app:");
}

} // namespace

SpincupLoginScreen::SpincupLoginScreen(SpincupLoginScreenPM& pModel)
    : Screen("Spincup.Shell/SpincupLoginView"), pModel_(pModel)
{
    // One entry for each avatar, all opaque, so that `clickAvatar` can use the index of a cell
    // directly.
    setAvatarAlphas(QList<qreal>(avatars().size(), 1));
    connect(this, &SpincupLoginScreen::loggedInChanged, this, &SpincupLoginScreen::stopWaiting);
    connect(&pModel_, &SpincupLoginScreenPM::socialLoginFailed, this, &SpincupLoginScreen::stopWaiting);
}

SpincupLoginScreen::~SpincupLoginScreen() = default;

void SpincupLoginScreen::initHandler()
{
    if (!runsInWebPage())
        setNickname(tourneyModel().nickname().value_or(QString()));
    // Avatar ids count from 1 and cells from 0, hence the added 1 here and in `clickAvatar`.
    pModel_.avatarID = toInteger(scheduler().random() * MobileAvatarUtil::AVATAR_COUNT) + 1;
    pModel_.handleShow();
    watch(&pModel_, &SpincupLoginScreenPM::busyFlagChanged, this, [this] {
        storeBusyFlag(pModel_.busyFlag());
        if (busyFlag()) // by whatever way the login came
            dropFormBuild();
    });
    // A login that has succeeded leaves the page busy for as long as it is on show, rather than offering the
    // ways to log in again until the next page comes.
    connect(this, &Screen::leavingChanged, this,
            [this] { storeBusyFlag((isLeaving() && loggedIn()) || pModel_.busyFlag()); });
    watch(&mainModel(), &MainModel::isLoggedInChanged, this, [this] {
        storeLoggedIn(mainModel().isLoggedIn());
        setHasSession(mainModel().isLoggedIn());
    });
}

void SpincupLoginScreen::showHandler()
{
    // A change of `loggedIn` runs `stopWaiting`, which clears the busy flag, so the value is left
    // alone while a login is under way.
    if (!busyFlag())
        storeLoggedIn(false);
}

QStringList SpincupLoginScreen::avatars()
{
    return MobileAvatarUtil::getAvatarAC();
}

void SpincupLoginScreen::storeShowBreak(bool flag)
{
    // The delayed call from `socialLogin` may come after the login has succeeded, when there is
    // nothing left to cancel. Withdrawing the offer is never refused.
    if (!(flag && loggedIn()))
        setShowBreak(flag);
}

void SpincupLoginScreen::stopWaiting()
{
    storeBusyFlag(false);
    storeShowBreak(false);
}

void SpincupLoginScreen::socialLogin()
{
    dropFormBuild();
    // Must come before the login starts, since it clears the e-mail address that the login may
    // set.
    logout();
    pModel_.fbLogin();
    scheduler().after(CANCEL_DELAY, this, [this] { storeShowBreak(true); });
}

void SpincupLoginScreen::deviceLogin()
{
    if (nickname().isEmpty())
        openForm();
    else
        sendDeviceLogin(std::nullopt);
}

void SpincupLoginScreen::openForm()
{
    // Repeated clicks neither build a second form nor restart a running build. A build that
    // finished without a form does not block another try.
    if (!view() || form_ || (formBuild_ && !formBuild_->isDone()))
        return;
    // The ways to log in stay until the form is complete, as a page stays until the next one is.
    const auto done = [this](QQuickItem* form) {
        form_ = form;
        // Without a form the page stays as it was, with the ways to log in on show.
        if (!form)
            return;
        CachedPainting::paintAhead(*form, CachedPainting::LARGE_AREA);
        setChooseAvatar(true);
    };
    formBuild_ = std::make_unique<ViewBuild>("Spincup.Shell/LoginForm", view(), this, QVariantMap(), done);
}

void SpincupLoginScreen::dropFormBuild()
{
    // A finished build is left alone, since its form may be open; `closeForm` takes that away.
    if (formBuild_ && !formBuild_->isDone())
        formBuild_.reset();
}

void SpincupLoginScreen::closeForm()
{
    // Ended first, so that an unfinished build cannot open the form after it was closed.
    formBuild_.reset();
    if (QQuickItem* form = form_.data()) { // later: its own button may have asked for this
        form->setVisible(false);
        form->deleteLater();
        // Cleared now, not when the deletion happens, so that `openForm` can build a new form at
        // once.
        form_ = nullptr;
    }
    setChooseAvatar(false);
}

void SpincupLoginScreen::loginWithNickname()
{
    if (!nickname().isEmpty())
        sendDeviceLogin(nickname());
}

void SpincupLoginScreen::sendDeviceLogin(const OptionalText& name)
{
    closeForm();
    logout();
    pModel_.login(name);
}

void SpincupLoginScreen::clickAvatar(int index)
{
    QList<qreal> alphas = avatarAlphas();
    // Dims the former choice before the new one is lit, so clicking the same avatar twice leaves
    // it opaque. After cell 2, a click on cell 4 dims 2, lights 4 and sets id 5.
    if (markedAvatar_ >= 0)
        alphas[markedAvatar_] = DIMMED;
    // A click beside the cells fails this test: the marked avatar is dimmed, but its id stays
    // chosen.
    if (index >= 0 && index < alphas.size()) {
        alphas[index] = 1;
        markedAvatar_ = index;
        pModel_.avatarID = index + 1;
    }
    setAvatarAlphas(alphas);
    Logging::debug("pModel.avatarID:", pModel_.avatarID);
}

void SpincupLoginScreen::changeNickname()
{
    dropFormBuild();
    logout();
    // The player is already logged out while the popup is open; the login starts only when it
    // hands over a name.
    openPopup<SpincupChangeNicknamePopupFB>(
        guarded(&pModel_, [this](const QString& name) { pModel_.login(name); }));
}

void SpincupLoginScreen::cancelLogin()
{
    pModel_.setBusyFlag(false);
    storeLoggedIn(false);
    // Called directly, so that the wait ends whether or not `loggedIn` changed above.
    stopWaiting();
}

void SpincupLoginScreen::logout()
{
    if (mainModel().playerID() != MainModel::NOBODY)
        mainModel().setPlayerID(MainModel::NOBODY);
    // Left in place, the address would still be given by `getUsernames` as the account of the next
    // player.
    SpincupKVNExtension::emailProvided().reset();
    mainModel().players().removeAvatar("me");
}

} // namespace spincup

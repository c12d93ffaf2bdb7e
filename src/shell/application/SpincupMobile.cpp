#include "shell/application/SpincupMobile.h"

#include "cashier/window/SpincupCashierPopupMC.h"
#include "platform/device/Device.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "screens/base/IMainView.h"
#include "shell/application/SpincupMainContainer.h"
#include "shell/exit/ExitPopups.h"
#include "shell/login/SpincupLoginScreen.h"
#include "tournament/model/SpincupModel.h"
#include "widgets/paint/CachedPainting.h"
#include "widgets/pictures/SmoothImage.h"
#include "widgets/style/StyleSheet.h"
#include "widgets/view/Views.h"

namespace spincup {
namespace {

constexpr QRgb BACKGROUND_COLOR = 0x1B1B1B;

/// The views that start-up makes, in the order that it makes them: the backdrop, the preloader, the top menu
/// and the login screen; then the main lobby, which start-up passes through unseen and the player sees next.
/// Asked for all at once, each compiles while the ones before it are made and shown.
const QStringList STARTUP_VIEWS = {"Spincup.Widgets/SpincupBgSkin", "Spincup.Shell/SpincupPreloaderClip",
                                   "Spincup.Shell/SpincupTopMenuView", "Spincup.Shell/SpincupLoginView",
                                   "Spincup.Screens.Play/MainLobbyPage"};
/// The largest pictures that it shows, which take the longest to decode: the backdrop, the preloader's logo
/// and the login screen's.
QStringList startUpArt()
{
    return {StyleSheet::getInstance().style("application").text("backgroundImage"), "ui/logo-small.png",
            "ui/logo.png"};
}

/// The views begin to compile first, since the engine's thread takes the longest, and the pictures to decode
/// while it works.
struct StartUpPreparation {
    StartUpPreparation()
    {
        prepareViews(STARTUP_VIEWS);
        art.emplace(startUpArt());
    }

    std::optional<PreparedArt> art;
};

std::optional<HardwareKey> hardwareKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Home: return HardwareKey::HOME;
    case Qt::Key_Back:
    case Qt::Key_Escape: return HardwareKey::BACK;
    case Qt::Key_Menu: return HardwareKey::MENU;
    default: return std::nullopt;
    }
}

/// The screens' way up to the main view.
class MainViewAccess final : public IMainView {
public:
    explicit MainViewAccess(SpincupMobileMainView& view) : view_(view) {}

    void addToScale(double step) override { view_.setScale(view_.scale() + step); }
    void openExitPopup() override { openPopup<SpincupExitPopupFB>(); }
    void openExitOfferPopup() override { openPopup<SpincupExitOfferPopupFB>(); }

    void resetLoginScreen() override
    {
        SpincupLoginScreen& screen = view_.tourneyContainer()->tourneyLoginScreen();
        screen.storeBusyFlag(false);
        screen.setListVisible(true);
    }

private:
    SpincupMobileMainView& view_;
};

} // namespace

SpincupMobile::SpincupMobile(QSize size, double offerId, std::function<void()> beforeStartUp)
    : offerId_(offerId), beforeStartUp_(std::move(beforeStartUp))
{
    prepareStartUp();
    background_.reset(createView("Spincup.Widgets/SpincupBgSkin", contentItem()));
    setTitle("Spincup");
    setColor(BACKGROUND_COLOR);
    resize(size);
    background_->stackBefore(&mainView_);
    preloaderClip_ = createView("Spincup.Shell/SpincupPreloaderClip", contentItem(), &preloader_);
    fitViews();
    CachedPainting::paintAhead(*contentItem()); // while the window is shown, rather than in its first frame
    ProcessScope::provide<IMainView>(std::make_unique<MainViewAccess>(mainView_));

    connect(&preloader_, &SpincupPreloaderView::complete, this, &SpincupMobile::appCompleteHandler);
    const auto onceOnThisThread = Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection);
    connect(this, &QQuickWindow::frameSwapped, this, &SpincupMobile::startUp, onceOnThisThread);
}

void SpincupMobile::prepareStartUp()
{
    ProcessScope::instance<StartUpPreparation>();
}

void SpincupMobile::startUp()
{
    const auto showPage = [this] { mainView_.tourneyContainer()->viewstack().commitProperties(); };
    loader_.start({
        [this] {
            if (const auto prepare = std::exchange(beforeStartUp_, nullptr))
                prepare();
            mainView_.preInit();
        },
        [this] {
            mainView_.tourneyContainerInitialize(offerId_);
            // The pages that start-up passes through are not seen: their views are built after its end.
            mainView_.tourneyContainer()->viewstack().setViewsHeld(true);
        },
        showPage,
        [this] { mainView_.tourneyContainer()->init(); },
        showPage,
        [this] {
            mainView_.tourneyContainer()->viewstack().setViewsHeld(false);
            mainView_.initWindow();
        },
    });
}

void SpincupMobile::appCompleteHandler()
{
    delete preloaderClip_;
    complete_ = true;
    try {
        SystemServices::getInstance().setKeepAwake(true);
    } catch (const std::exception&) {
        Logging::error("SpincupMobile.appCompleteHandler(): Add keyhandlers failed");
    }
    fitViews();
    Logging::info("SpincupMobile.appCompleteHandler(): Scaling = ", mainView_.scale());
    connect(this, &QQuickWindow::frameSwapped, this, &SpincupMobile::prepareLaterPages,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    connect(&mainView_.tourneyContainer()->viewstack(), &CBViewStack::indexChanged, this,
            &SpincupMobile::prepareCashier);
    Q_EMIT applicationComplete();
}

void SpincupMobile::prepareLaterPages()
{
    for (Screen* screen : mainView_.tourneyContainer()->viewstack().content()) {
        if (screen->isCreationComplete())
            screen->buildView();
    }
    prepareCashier();
}

/// The cashier's art waits on every page but the play screen, which needs the room for its machine's.
void SpincupMobile::prepareCashier()
{
    if (mainView_.tourneyContainer()->viewstack().selectedIndex() == SpincupModel::SPINCUP_PLAY_SCREEN)
        SpincupCashierPopupMC::release();
    else
        SpincupCashierPopupMC::prepare(designScale(size()) * effectiveDevicePixelRatio());
}

void SpincupMobile::fitViews()
{
    if (size().isEmpty())
        return;
    background_->setSize(size());
    mainView_.fitTo(size());
    if (preloaderClip_) {
        preloaderClip_->setScale(mainView_.scale());
        preloaderClip_->setPosition(background_->boundingRect().center() -
                                    preloaderClip_->boundingRect().center());
    }
}

bool SpincupMobile::event(QEvent* event)
{
    const bool handled = QQuickWindow::event(event);
    if (event->type() == QEvent::Resize)
        fitViews();
    else if (complete_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        handleKeys(static_cast<QKeyEvent&>(*event));
    return handled;
}

void SpincupMobile::handleKeys(QKeyEvent& event)
{
    const auto key = hardwareKeyOf(event.key());
    if (event.type() == QEvent::KeyPress) {
        event.accept();
        Logging::debug("SpincupMobile.handleKeys(): KeyDown - ", event.key());
    } else if (key && !event.isAutoRepeat()) { // a held BACK would run through every page and quit
        event.accept();
        Logging::debug("SpincupMobile.handleKeys(): KeyUp - ", event.key());
        mainView_.tourneyContainer()->hwButtonHandler(*key);
    }
}

} // namespace spincup

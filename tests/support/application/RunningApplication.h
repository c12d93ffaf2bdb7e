#pragma once

#include "practice/shop/PracticeStore.h"
#include "shell/application/SpincupMainContainer.h"
#include "shell/application/SpincupMobile.h"
#include "shell/session/SpincupMainPM.h"
#include "support/RecordingSystemServices.h"
#include "support/practice/PracticeStandIn.h"
#include "support/stage/Stage.h"
#include "tournament/model/SpincupModel.h"

#include <map>

namespace spincup {

/// How a `RunningApplication` is started.
struct ApplicationSetup {
    QSize size{1024, 720};
    double offerId = 0;
    /// On top of the defaults and the practice server's addresses.
    std::map<QString, QString> settings;
    practice::BackendOptions backend = PracticeStandIn::defaultOptions();
};

/// The whole application in its real window, over a practice back end in the process, for tests and the
/// gallery. It needs a `ProcessScope` with a stepped clock, and stands on the login screen once it is made.
/// Stand-ins for device services are provided before that.
class RunningApplication {
public:
    using Page = SpincupModel::Page;

    explicit RunningApplication(const ApplicationSetup& setup = {});

    PracticeStandIn& server;
    /// Remembers its purchases if the back end has a data folder.
    practice::PracticeStore& store;
    RecordingSystemServices& system;
    SpincupMobile window;
    Stage stage;

    SpincupMainContainer& container() { return *window.mainView().tourneyContainer(); }
    SpincupMainPM& mainPM() { return *container().pModel(); }
    /// The page that the screen stack shows.
    Page page() { return Page(container().viewstack().selectedIndex()); }

    template <typename ScreenType = Screen>
    ScreenType& screen(Page page)
    {
        return dynamic_cast<ScreenType&>(*container().viewstack().getContentAt(page));
    }

    /// Lets `duration` pass, and with it the server's replies, page switches and deferred deletions.
    void advance(Milliseconds duration = 0ms);
    /// Goes on frame by frame until `condition` holds; false if it does not within `limit`.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, Milliseconds limit = 60s);
    /// Until a popup that has just opened has finished its zoom, and its buttons work.
    void finishZoom();

    /// As the stage's, followed by `advance()`.
    void click(const QString& path);
    void key(Qt::Key key);

    /// Logs in by device through the login screen, as a new player if there is none yet. The popups of the
    /// login's messages stay open.
    void submitLogin(const QString& nickname = "Tester");
    /// The same, and then closes every popup: the player is in the main lobby.
    void logIn(const QString& nickname = "Tester");
    void closePopups();
    /// Asks the tournament model for a page, as a button would.
    void navigateTo(Page page);
};

} // namespace spincup

#pragma once

#include "popups/frame/Popup.h"
#include "server/config/DefaultSettings.h"
#include "server/config/ServicesEnvironmentConfig.h"
#include "server/model/MainModel.h"
#include "support/RecordingSystemServices.h"
#include "support/ScopedTest.h"
#include "support/popups/PopupStage.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

/// A logged-in player in the main lobby, without a server.
class TourneyPopupTest : public ScopedTest {
protected:
    TourneyPopupTest()
    {
        loadDefaultSettings();
        mainModel().setServicesConfig(std::make_shared<SpincupServicesEnvironmentConfig>());
        mainModel().init(false);
        mainModel().setPlayerID("7");
        tourneyModel().navigateToMainLobbyScreen();
    }

    /// Clicks a button as soon as it works.
    void press(const QString& label)
    {
        stage.finishZoom();
        stage.click(label);
    }

    /// Once the window that has just been opened is built.
    QString header()
    {
        PopupStage::finishBuilding();
        return shownHeader();
    }
    QString shownHeader() { return stage.isShown("header") ? stage.text("header") : "(closed)"; }
    QString shownText()
    {
        PopupStage::finishBuilding();
        return stage.texts("contentContainer").join('|');
    }
    static SpincupModel::Page page() { return tourneyModel().tourneysUniverseCurrentPage(); }

    RecordingSystemServices& system = RecordingSystemServices::install();
    PopupStage stage;
};

} // namespace spincup

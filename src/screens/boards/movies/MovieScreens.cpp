#include "screens/boards/movies/MovieScreens.h"

#include "platform/runtime/Logging.h"
#include "screens/boards/movies/SideMovies.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

MovieScreen::MovieScreen(QString path) : path_(std::move(path))
{
    uic_.setSize({760, 555});
    // A page that has left the tree still counts as visible, and its ornaments would go on moving.
    watch(this, &Screen::isShownChanged, &uic_, [this] { uic_.setVisible(isShown()); });
}

void MovieScreen::initHandler()
{
    SideMovie::registerClasses();
    loader_.load(QUrl("app:/" + path_), std::bind_front(&MovieScreen::hold, this),
                 [this](const QString& reason) {
                     Logging::error("MovieScreen.initHandler(): Cannot load ", path_, ": ", reason);
                 });
}

void MovieScreen::hold(Owned<Clip> root)
{
    movie_ = root.release();
    movie_->setParent(&uic_);
    movie_->setParentItem(&uic_);
    movieLoaded();
}

void MovieScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Screen::geometryChange(newGeometry, oldGeometry);
    uic_.setPosition((boundingRect().center() - uic_.boundingRect().center()).toPoint());
}

void SpincupHelpScreen::movieLoaded()
{
    movie()->addEventListener(Tutorial::COMPLETE, this, &SpincupHelpScreen::loadComplete);
}

void SpincupHelpScreen::showHandler()
{
    if (hasCompleted_)
        movie()->gotoAndPlay(1);
}

void SpincupHelpScreen::hideHandler()
{
    if (tourneyModel().tourneysUniverseCurrentPage() == SpincupModel::SPINCUP_HELP_SCREEN)
        tourneyModel().navigateToMainLobbyScreen();
}

void SpincupHelpScreen::loadComplete()
{
    hideHandler();
    hasCompleted_ = true;
}

void SpincupHarrowfinScreen::showHandler()
{
    Logging::debug("SpincupHarrowfinScreen.showHandler(): ");
}

void SpincupHarrowfinScreen::hideHandler()
{
    Logging::debug("SpincupHarrowfinScreen.hideHandler():");
}

} // namespace spincup

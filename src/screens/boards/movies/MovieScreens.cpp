#include "screens/boards/movies/MovieScreens.h"

#include "platform/clips/Graphics.h"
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
    // It takes part at once, but is seen only with its backdrop.
    movie_->setOpacity(0);
    whenBackdropMade(*movie_, [movie = movie_] { movie->setOpacity(1); });
    movieLoaded();
}

/// A backdrop takes several frames to decode: the movie waits for it off the loop, so that its first frame
/// does not come without it. `done` is called on this thread, at once if there is nothing to wait for.
void MovieScreen::whenBackdropMade(Clip& root, const std::function<void()>& done)
{
    const Picture::Detail detail = detailShownIn(root);
    std::vector<Picture> backdrops = root.movie()->rootArt(root.currentFrame());
    std::erase_if(backdrops, [&root, detail](const Picture& picture) {
        return picture.isMade(detail) || picture.size().width() < root.movie()->size().width() ||
               picture.size().height() < root.movie()->size().height();
    });
    if (backdrops.empty())
        return done();
    const auto unmade = std::make_shared<std::size_t>(backdrops.size());
    for (const Picture& backdrop : backdrops) {
        backdrop.prepare(detail);
        backdrop.whenMade(detail, root, [unmade, done] {
            if (--*unmade == 0)
                done();
        });
    }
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

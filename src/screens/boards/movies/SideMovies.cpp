/*
 * Gives the loaded movies their behaviour: classes are registered under names, and their
 * constructors connect the buttons to handlers. The tutorial connects its buttons in two stages,
 * as its timeline reports them, and tells its listeners with COMPLETE when it is closed or
 * skipped.
 */
#include "screens/boards/movies/SideMovies.h"

#include "core/AudioController.h"
#include "core/ISettingsSource.h"
#include "platform/clips/Movie.h"
#include "platform/device/Device.h"
#include "widgets/clips/ClipButton.h"

namespace spincup {

// MovieScreen calls this before it starts loading, so that the classes are known when the movie's
// clips are made.
void SideMovie::registerClasses()
{
    ClipButton::registerClass();
    ClassRegistry::getInstance().add<Tutorial>("com.korvane.reelkit.spincup.Tutorial");
    ClassRegistry::getInstance().add<NewsMovieRoot>("NewsMovieRoot");
}

void SideMovie::openPortal()
{
    QUrl portal(bundleSetting("portal-url").value_or(""));
    // setQuery replaces any query that the configured address already has.
    portal.setQuery("kvn_type=application&kvn_id=QRB");
    SystemServices::getInstance().openLink(portal.toString());
}

Tutorial::Tutorial(ClipArt art) : SideMovie(std::move(art))
{
    addEventListener("introEnded", this, &Tutorial::endIntro);
    addEventListener("buttonsPlaced", this, &Tutorial::attachPageButtons);
}

void Tutorial::endIntro()
{
    // Skipping shares the handler of the close button, so it also counts as completing the
    // tutorial.
    onPress("seeTutorialButton", &Tutorial::seeTutorialHandler);
    onPress("skipTutorialButton", &Tutorial::closeButtonHandler);
    constexpr auto openSound = "com.korvane.reelkit.spincup.OpenSound";
    AudioController::playSound(Sound::fromBytes(movie()->sound(openSound), openSound));
}

void Tutorial::attachPageButtons()
{
    onPress("leftButton", &Tutorial::leftButtonHandler);
    onPress("rightButton", &Tutorial::rightButtonHandler);
    onPress("closeButton", &Tutorial::closeButtonHandler);
    onPress("harrowfinbutton", &Tutorial::openPortal);
}

void Tutorial::leftButtonHandler()
{
    // The pages are consecutive frames that form a ring: left from the first page leads to the
    // last, and the right button wraps the other way.
    gotoAndPlay(currentFrame() == FIRST_PAGE ? LAST_PAGE : currentFrame() - 1);
}

void Tutorial::rightButtonHandler()
{
    gotoAndPlay(currentFrame() == LAST_PAGE ? FIRST_PAGE : currentFrame() + 1);
}

void Tutorial::closeButtonHandler()
{
    // Rewound and stopped before the event goes out, because the help page answers COMPLETE by
    // leaving for the lobby.
    gotoAndStop(1);
    dispatchEvent(COMPLETE);
}

NewsMovieRoot::NewsMovieRoot(ClipArt art) : SideMovie(std::move(art))
{
    onPress("playnowbutton", &NewsMovieRoot::openPortal);
    onPress("harrowfinbutton", &NewsMovieRoot::openPortal);
}

} // namespace spincup

#pragma once

#include "platform/clips/Clip.h"

namespace spincup {

/// The root of a movie whose buttons act as soon as they are pressed, and which can open the maker's portal.
class SideMovie : public Clip {
    Q_OBJECT

public:
    /// Makes the roots below, and their buttons, known to the movies that are loaded from now on.
    static void registerClasses();

    using Clip::Clip;

protected:
    /// A button that this frame lacks is passed over, and so is a handler that is attached already.
    template <std::derived_from<SideMovie> Root>
    void onPress(const QString& button, void (Root::*handler)())
    {
        if (const Clip* clip = child(button))
            connect(clip, &Clip::pointerPressed, static_cast<Root*>(this), handler, Qt::UniqueConnection);
    }

    void openPortal();
};

/// An intro that ends in the choice to see or to skip, and a ring of pages.
class Tutorial final : public SideMovie {
    Q_OBJECT

public:
    /// Sent when the player skips or closes it. It then rests on its first frame.
    static constexpr auto COMPLETE = "complete";

    static constexpr int FIRST_PAGE = 12;
    static constexpr int LAST_PAGE = 24;

    explicit Tutorial(ClipArt art);

private:
    void endIntro();
    void attachPageButtons();
    void seeTutorialHandler() { gotoAndPlay(FIRST_PAGE); }
    void leftButtonHandler();
    void rightButtonHandler();
    void closeButtonHandler();
};

/// The maker's news.
class NewsMovieRoot final : public SideMovie {
    Q_OBJECT

public:
    explicit NewsMovieRoot(ClipArt art);
};

} // namespace spincup

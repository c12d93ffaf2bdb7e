#pragma once

#include "support/stage/Stage.h"

namespace spincup {

/// A stage with the application's backdrop and an empty main container, on which popups can open.
class PopupStage : public Stage {
public:
    explicit PopupStage(QSize size = {1024, 720});

    /// Steps the scheduler, which must be a stepped one, until a window that has just been placed is open.
    static void finishZoom();
    /// Runs what is due now, such as the slices of a window's content that is being built, which the loop
    /// would run on the turns after the window opened.
    static void finishBuilding();
};

} // namespace spincup

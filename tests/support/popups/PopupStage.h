#pragma once

#include "support/stage/Stage.h"

namespace spincup {

/// A stage with the application's backdrop and an empty main container, on which popups can open.
class PopupStage : public Stage {
public:
    explicit PopupStage(QSize size = {1024, 720});

    /// Steps the scheduler, which must be a stepped one, until a window that has just been placed is open.
    static void finishZoom();
};

} // namespace spincup

#pragma once

#include "platform/clips/MovieLoader.h"

#include <QQuickWindow>

namespace spincup {

/// A window that shows one machine movie, whole and as large as fits.
class MachineWindow : public QQuickWindow {
public:
    MachineWindow();

    /// The window shows itself once the movie has loaded.
    void open(const QUrl& movie, MovieLoader::Failed onFailed);

private:
    void showMovie(Owned<Clip> root);
    void fitMovie();

    MovieLoader loader_;
    Clip* machine_ = nullptr;
};

} // namespace spincup

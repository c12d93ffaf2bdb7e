/*
 * Loads a movie, takes its root clip into the window's scene and keeps it scaled to the window.
 * The loader's callback leads to showMovie(), which sizes and shows the window; later size changes
 * lead to fitMovie().
 */
#include "MachineWindow.h"

namespace spincup {

MachineWindow::MachineWindow()
{
    setColor(0x2a090e);
    connect(this, &QWindow::widthChanged, this, &MachineWindow::fitMovie);
    connect(this, &QWindow::heightChanged, this, &MachineWindow::fitMovie);
}

void MachineWindow::open(const QUrl& movie, MovieLoader::Failed onFailed)
{
    loader_.load(
        movie, [this](Owned<Clip> root) { showMovie(std::move(root)); }, std::move(onFailed));
}

void MachineWindow::showMovie(Owned<Clip> root)
{
    machine_ = root.release();
    // The object parent takes over the ownership that release() gave up; the item parent below is
    // what makes the clip part of the scene.
    machine_->setParent(contentItem());
    machine_->setParentItem(contentItem());
    resize(machine_->movie()->size().toSize());
    // Called directly as well, since resize() signals nothing when the window already has that
    // size.
    fitMovie();
    show();
}

void MachineWindow::fitMovie()
{
    // Size changes can arrive before the movie has loaded.
    if (!machine_)
        return;
    const QSizeF natural = machine_->movie()->size();
    const QSizeF fitted = natural.scaled(size(), Qt::KeepAspectRatio);
    machine_->setScale(fitted.width() / natural.width());
    // A 500x200 movie in a 1000x800 window is fitted to 1000x400: scale 2, x 0 and y (800 - 400) /
    // 2 = 200.
    machine_->setPosition({(width() - fitted.width()) / 2, (height() - fitted.height()) / 2});
}

} // namespace spincup

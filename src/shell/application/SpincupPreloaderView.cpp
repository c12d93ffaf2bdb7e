/*
 * Runs the start-up steps one after another through the scheduler and turns their progress into
 * the frame that the view shows. Each step posts the next, and after the last the view passes the
 * completion on.
 */
#include "shell/application/SpincupPreloaderView.h"

#include "core/ISettingsSource.h"
#include "platform/device/Device.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace spincup {

void StartupLoader::start(std::vector<Step> steps)
{
    steps_ = std::move(steps);
    scheduler().post(this, [this] { runStep(0); });
}

void StartupLoader::runStep(std::size_t index)
{
    // An empty list arrives here at once and completes without any progress.
    if (index == steps_.size()) {
        Q_EMIT initComplete();
        return;
    }
    steps_[index]();
    Q_EMIT progress(static_cast<double>(index + 1), static_cast<double>(steps_.size()));
    scheduler().post(this, [this, index] { runStep(index + 1); });
}

SpincupPreloaderView::SpincupPreloaderView(const StartupLoader& loader)
{
    connect(&loader, &StartupLoader::progress, this, &SpincupPreloaderView::showProgress);
    connect(&loader, &StartupLoader::initComplete, this, &SpincupPreloaderView::complete);
}

void SpincupPreloaderView::showProgress(double loaded, double total)
{
    // Rounded up, so 1 of 3 steps gives 34. A total of zero gives 0, which the clamp below raises
    // to 1.
    const double percent = total > 0 ? std::ceil(loaded * 100 / total) : 0;
    setCurrentFrame(toInteger(std::clamp(percent, 1.0, 100.0)));
}

void SpincupPreloaderView::openPortal()
{
    if (const OptionalText address = bundleSetting("portal-url"))
        SystemServices::getInstance().openLink(*address);
}

} // namespace spincup

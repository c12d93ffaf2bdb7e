/*
 * Works out where a placement stands on a given frame: `poseAt` finds the keys on either side,
 * `eased` bends the progress between them, and `between` blends the two poses.
 */
#include "platform/clips/format/MovieData.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace spincup {
namespace {

double eased(Easing easing, double progress)
{
    const auto along = [progress](QEasingCurve::Type type) {
        return QEasingCurve(type).valueForProgress(progress);
    };
    switch (easing) {
    // Holds the previous pose until the key's own frame, where `poseAt` returns the key's pose
    // unblended.
    case Easing::STEP: return 0;
    case Easing::IN: return along(QEasingCurve::InQuad);
    case Easing::OUT: return along(QEasingCurve::OutQuad);
    case Easing::IN_OUT: return along(QEasingCurve::InOutSine);
    // This curve passes 1 before it settles, so the blended pose overshoots its target for a
    // while.
    case Easing::BACK: return along(QEasingCurve::OutBack);
    case Easing::BOUNCE: return along(QEasingCurve::OutBounce);
    case Easing::LINEAR: break;
    }
    return progress;
}

Pose between(const Pose& from, const Pose& to, double share)
{
    Pose pose;
    for (const auto member :
         {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha})
        pose.*member = std::lerp(from.*member, to.*member, share);
    return pose;
}

} // namespace

Pose Placement::poseAt(int frame) const
{
    if (keys.empty())
        return {};
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    if (next == keys.begin())
        return next->pose;
    const Keyframe& previous = *std::prev(next);
    if (next == keys.end() || previous.frame == frame)
        return previous.pose;
    // With keys on frames 10 and 20, frame 15 gives 0.5. The divisor is above zero, as `next` lies
    // after `frame` and `previous` does not.
    const double progress = static_cast<double>(frame - previous.frame) / (next->frame - previous.frame);
    return between(previous.pose, next->pose, eased(next->easing, progress));
}

} // namespace spincup

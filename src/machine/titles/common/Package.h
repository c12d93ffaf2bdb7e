#pragma once

#include "platform/clips/Movie.h"
#include "platform/runtime/Logging.h"

namespace spincup::titles {

/// How long a movie that was opened by itself waits for a host before it starts its demo.
inline constexpr Milliseconds DEMO_DELAY = 2000ms;

/// The package of a title's classes, such as that of "orchava" or "r5vinetrot".
inline QString packageOf(const QString& shortName)
{
    return "com.korvane.reelkit." + shortName;
}

/// The picture of that class in the movie of `clip`. One that is missing is logged, and null.
inline Picture requirePicture(const Clip& clip, const QString& className)
{
    const Picture picture = clip.movie()->picture(className);
    if (picture.isNull())
        Logging::error("Class not found: ", className);
    return picture;
}

} // namespace spincup::titles

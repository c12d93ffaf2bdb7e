#pragma once

#include "platform/audio/Sound.h"

#include <QFileInfo>

namespace spincup {

/// What is playing now, oldest first: sounds from files by their base names, the others by their ids.
inline QStringList soundsPlaying()
{
    QStringList names;
    for (const SoundChannel* channel : SoundChannel::playing())
        names.append(QFileInfo(channel->sound().name()).baseName());
    return names;
}

} // namespace spincup

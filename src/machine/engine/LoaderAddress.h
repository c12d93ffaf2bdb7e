#pragma once

#include "platform/storage/Folders.h"

namespace spincup {

/// Whether the machine's movie was opened by itself from a local file, and so has no host.
inline bool isStandAlone()
{
    return Folders::getInstance().applicationAddress().startsWith("file:");
}

/// The folder, with its final slash, of whatever loaded the machine: the application or the movie itself.
inline QString loaderFolder()
{
    const QString& address = Folders::getInstance().applicationAddress();
    return address.left(address.lastIndexOf('/') + 1);
}

} // namespace spincup

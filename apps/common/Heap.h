#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace spincup {

/// Comes before any thread starts. Otherwise each thread that decodes a picture gets a heap of its own,
/// which stays as large as it has ever been.
inline void shareOneHeap()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace spincup

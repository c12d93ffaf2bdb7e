#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace spincup {

/// Comes before any thread starts. Otherwise each thread that decodes a picture gets a heap of its own,
/// which stays as large as it has ever been; with a single heap for all, the threads that start the
/// application queue for it, so they share two. Pictures and other large blocks are mapped apart, and go back
/// to the system as soon as they are freed: by default the heap would begin to keep blocks of the size that
/// was last freed, and a few pages of pictures would keep it large.
inline void shareHeaps()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

} // namespace spincup

// Heap settings for the per-frame ring arrays.
#include <cstdlib> // says whether this is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "scene.h"

// A finely tessellated ring needs arrays of hundreds of KiB.  By default glibc
// maps such blocks from the kernel and unmaps them on free, or trims the heap
// after the frame, so every frame pays a page fault per 4 KiB touched and the
// cost per facet triples.  Keeping them on the heap keeps a frame linear in
// its facets while the ring is still rebuilt on every call.
void tuneAllocator(void)
{
#ifdef __GLIBC__
    const int largestArray = (MAX_FACETS + 1) * static_cast<int>(sizeof(double));
    mallopt(M_MMAP_THRESHOLD, 2 * largestArray);
    mallopt(M_TRIM_THRESHOLD, 16 * largestArray); // all four arrays, with room
#endif
}

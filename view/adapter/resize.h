// Shared by the toolkit adapters: a window's size in its own coordinates
// and its drawing buffer's in pixels, given to the view as the buffer's
// size and the density between the two.  A minimised window has no density
// to tell: the last one stays.
#ifndef VIEW_ADAPTER_RESIZE_H
#define VIEW_ADAPTER_RESIZE_H

#include "viewkit/core.h"

static inline void viewResizeFromWindow(ViewCore *view, int windowWidth, int bufferWidth, int bufferHeight)
{
    if (windowWidth > 0 && bufferWidth > 0)
        viewCoreResizeDensity(view, bufferWidth, bufferHeight,
                              static_cast<float>(bufferWidth) / static_cast<float>(windowWidth));
    else
        viewCoreResize(view, bufferWidth, bufferHeight);
}

#endif

// What a ViewCore holds, shared by the core's own files only: callers see
// an opaque handle, so this may grow.
#ifndef VIEW_CORE_VIEW_H
#define VIEW_CORE_VIEW_H

#include "viewkit/core.h"

struct ViewCore {
    ViewState state;
    int width;                 // drawing area as last reported; 0 or less: none usable
    int boxWidth, boxHeight;   // last usable size the projection is made for; 0: none yet
    int hostProjection;        // 1 while hostMatrix stands in for the computed projection
    float hostMatrix[16];      // from viewCoreUseProjection
    int quitRequested;
};

#endif

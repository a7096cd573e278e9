// A fresh process, as far as the viewer can tell, for the tests and the fuzzer:
// a clean GL/GLUT double, and the kit's state and the facet count as the
// process started with them (taken from the program itself, not restated).
#ifndef TESTS_FRESH_START_H
#define TESTS_FRESH_START_H

#include "gldouble.h"
#include "scene.h"
#include <view.h>

int sceneMain(int argc, char **argv); // scene/main.cpp, renamed for the tests

inline const ViewState &initialViewState(void)
{
    static const ViewState initial = *viewState();
    return initial;
}

inline int initialFacetCount(void)
{
    static const int initial = facetCountValue();
    return initial;
}

// Captured during static initialisation, before any test or input runs.
inline const bool initialStateCaptured = (initialViewState(), initialFacetCount(), true);

inline void resetViewState(void) { *viewState() = initialViewState(); }

inline void freshProcess(void)
{
    gldReset();
    resetViewState();
    setFacetCount(initialFacetCount());
}

// A fresh process that has run the real start-up and had its first reshape.
inline void startViewerOnDouble(void)
{
    freshProcess();
    char name[] = "cylcone";
    char *argv[] = {name, nullptr};
    sceneMain(1, argv);
    gldCallbacks().reshape(300, 300);
}

#endif

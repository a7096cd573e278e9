// Inside the GLUT kit: the one core view its callbacks drive.
#ifndef VIEW_GLUT_VIEW_H
#define VIEW_GLUT_VIEW_H

#include <cstdlib>

#include "viewkit/core.h"

// Made on first use, before any event, and kept for the whole process.
// Inline, so every file of the kit shares the one view without the library
// defining a strong symbol that view.h does not declare.
inline ViewCore *glutView(void)
{
    static ViewCore *view = nullptr;
    if (!view) {
        view = viewCoreCreate(nullptr);
        if (!view) abort(); // no memory before the first event: nothing sane to do
        // The GLUT kit has always started with an empty volume, set by the
        // program with viewSetVolume; its callers rely on that record.
        viewCoreSetVolume(view, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    return view;
}

#endif

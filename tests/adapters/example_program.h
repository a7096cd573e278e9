// One of the examples as the end-to-end tests start it: on the private X
// server, its window found by title, the pointer on it.
#ifndef EXAMPLE_PROGRAM_H
#define EXAMPLE_PROGRAM_H

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "private_display.h"
#include "xharness.h"

struct Program {
    const char *name, *path, *title;
};

// A failing case names its program.
inline void PrintTo(const Program &p, std::ostream *out) { *out << p.name; }

// The program started, or a viewer with no window (started() false).
inline std::unique_ptr<Viewer> startExample(const Program &program)
{
    // SDL drops a click that comes within 10 ms of its window taking the
    // focus, as the click that raised it; input from XTEST is that fast.
    setenv("SDL_MOUSE_FOCUS_CLICKTHROUGH", "1", 1);
    auto viewer =
        std::make_unique<Viewer>(privateDisplay(), std::vector<std::string>{program.path}, program.title);
    if (viewer->started()) viewer->move(240, 300); // focus follows the pointer
    return viewer;
}

#endif

// One private X server for the cases a run of the test binary holds,
// started by the first that asks and stopped when the binary ends.
#ifndef PRIVATE_DISPLAY_H
#define PRIVATE_DISPLAY_H

#include <string>

#include "xharness.h"

inline const std::string &privateDisplay()
{
    static const Xvfb server;
    return server.display();
}

#endif

// The frame of the tests' and the benchmark's page (never the shipped one):
// timed from the start of the display callback, and, while the benchmark
// measures what a frame costs with nothing in it, only the clear.  The
// page side is frame_meter.js.
#include <GL/gl.h>
#include <emscripten.h>

#include "web_layer.h"

EM_JS(int, meterEmptyFrames, (void), { return Module.webFrames.empty ? 1 : 0; });
EM_JS(void, meterFrameDrawn, (double started), { Module.webFrames.drawn(started); });

void webDrawFrame(void (*display)(void))
{
    const double started = emscripten_get_now();
    if (meterEmptyFrames()) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        display();
    }
    meterFrameDrawn(started);
}

// A lost WebGL context given back: once the GL layer has its objects anew
// (context.js), the viewer sets up again what it set up once (its
// lighting), the projection is loaded for the current size, and the same
// view is drawn: the view and the facet count live outside GL and are kept.
#include <GL/glut.h>
#include <emscripten.h>

#include "scene.h"

extern "C" EMSCRIPTEN_KEEPALIVE void webContextRestored(int width, int height)
{
    initLighting();
    glutReshapeWindow(width, height); // the program's reshape, then a redraw
}

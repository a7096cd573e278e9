// For the benchmark only: the viewer's immediate mode handed to Emscripten's
// own per-vertex glBegin/glEnd path, with the least that makes it draw the
// same picture, to compare with web/immediate.cpp, which submits arrays.
// The emulation keeps no current normal, so the layer's (web/attributes.cpp)
// is sent before every vertex; it has no GL_POLYGON, so a polygon goes as a
// triangle fan; it overflows past about 16 000 vertices, so long primitives
// are restarted every RESTART vertices (a fan carries its first and last
// vertex over).
#include <GL/gl.h>

#include "web_layer.h"

extern "C" {
void emscripten_glBegin(GLenum mode);
void emscripten_glEnd(void);
void emscripten_glNormal3f(GLfloat x, GLfloat y, GLfloat z);
void emscripten_glVertex3f(GLfloat x, GLfloat y, GLfloat z);
}

static const int RESTART = 12000; // a multiple of 4 and 3
static GLenum primitive = 0;
static int count = 0;
static float first[6], last[6]; // a fan's first and latest vertex: position, normal

static void send(const float *v)
{
    emscripten_glNormal3f(v[3], v[4], v[5]);
    emscripten_glVertex3f(v[0], v[1], v[2]);
}

extern "C" {

void glBegin(GLenum mode)
{
    primitive = mode == GL_POLYGON ? GL_TRIANGLE_FAN : mode;
    count = 0;
    emscripten_glBegin(primitive);
}

void glEnd(void) { emscripten_glEnd(); }

void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    if (count > 0 && count % RESTART == 0) {
        emscripten_glEnd();
        emscripten_glBegin(primitive);
        if (primitive == GL_TRIANGLE_FAN) {
            send(first);
            send(last);
        }
    }
    const float *n = webCurrentNormal();
    const float v[6] = {x, y, z, n[0], n[1], n[2]};
    send(v);
    for (int i = 0; i < 6; i++) {
        if (count == 0) first[i] = v[i];
        last[i] = v[i];
    }
    count++;
}

} // extern "C"

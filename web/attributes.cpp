// What real GL keeps or offers around glBegin/glEnd that Emscripten's GL
// emulation does not:
// - a current normal: the emulation keeps none between vertices, but GL
//   gives every vertex the normal last set, which the solids rely on (the
//   caps set one normal for the whole polygon).  It is kept here and read by
//   whatever submits the vertices (immediate.cpp);
// - glNormal3d, glVertex3d and glMaterialf, which the emulation lacks: they
//   forward to the single-float and vector forms it has.
#include <GL/gl.h>

#include "web_layer.h"

static float normal[3] = {0.0f, 0.0f, 1.0f};

const float *webCurrentNormal(void) { return normal; }

extern "C" {

void glNormal3f(GLfloat x, GLfloat y, GLfloat z)
{
    normal[0] = x;
    normal[1] = y;
    normal[2] = z;
}

void glNormal3d(GLdouble x, GLdouble y, GLdouble z)
{
    glNormal3f(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

void glVertex3d(GLdouble x, GLdouble y, GLdouble z)
{
    glVertex3f(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

void glMaterialf(GLenum face, GLenum pname, GLfloat param) { glMaterialfv(face, pname, &param); }

} // extern "C"

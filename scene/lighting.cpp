// One-time lighting state: one light with a yellowish highlight.
#include <gl_headers.h>

#include "scene.h"

void initLighting(void)
{
    glShadeModel(GL_SMOOTH);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE); // the zoom scales normals too
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_SPECULAR, colorDarkYellow());
}

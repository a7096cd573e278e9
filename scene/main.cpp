// Entry: set everything up, then hand over to GLUT for good.
#include <gl_headers.h>

#include "scene.h"

int main(int argc, char **argv)
{
    startViewer(&argc, argv);
    glutMainLoop(); // returns only if GLUT ever lets it; Escape and the menu exit(0)
    return 0;
}

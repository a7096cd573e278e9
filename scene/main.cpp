// Entry: the window, the lighting, the view kit, the callbacks, the loop.
#include <GL/glut.h>

#include "scene.h"
#include <view.h>

int main(int argc, char **argv)
{
    tuneAllocator();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(300, 300);
    glutInitWindowPosition(50, 50);
    glutCreateWindow("Cylindre et cone");
    initLighting();
    viewCreateMenu();
    viewSetVolume(-1.3f, 1.3f, -1.3f, 1.3f, -500.0f, 500.0f);
    viewSetPanFactor(1.0f);
    glutReshapeFunc(viewReshape);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(viewSpecial);
    glutMotionFunc(viewMotion);
    glutMouseFunc(viewMouse);
    glutDisplayFunc(display);
    glutMainLoop();
    return 0;
}

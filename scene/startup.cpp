// Start-up: the window, the lighting, the view kit and the callbacks.
#include <gl_headers.h>

#include <view.h>

#include "scene.h"

void startViewer(int *argc, char **argv)
{
    tuneAllocator();
    // glutInit comes before every other GLUT call, and it may remove from argc and argv the
    // options it consumes.
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(300, 300);
    glutInitWindowPosition(50, 50);
    glutCreateWindow("Cylindre et cone");
    // This has to follow glutCreateWindow, because setWindowClass works on the current GLX
    // drawable and does nothing when there is none.
    setWindowClass();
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
}

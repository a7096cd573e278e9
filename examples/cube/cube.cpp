// A green unit cube on white, turned, zoomed and panned by the view kit.
#ifdef __APPLE__
#define GL_SILENCE_DEPRECATION // Apple's GL and GLUT work, but warn on every call
#include <GLUT/glut.h>
#else
#include <GL/glut.h>
#endif
#include <view.h> // the older include form; <viewkit/view.h> works as well

// Corners of the cube from -0.5 to 0.5, and its six faces as corner indices.
static const float corner[8][3] = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                                   {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
static const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3},
                                {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 7, 6, 2}};

static void display(void)
{
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    viewApplyMouseTransform();
    viewApplyKeyRotations();
    glColor3f(0, 0.6f, 0);
    glBegin(GL_QUADS);
    for (const auto &f : faces)
        for (int i : f)
            glVertex3fv(corner[i]);
    glEnd();
    glPopMatrix();
    glutSwapBuffers();
}

static void keyboard(unsigned char key, int x, int y)
{
    if (viewHandleKey(key, x, y)) glutPostRedisplay();
}

int main(int argc, char **argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(200, 200);
    glutInitWindowPosition(10, 10);
    glutCreateWindow("Cube");
    glEnable(GL_DEPTH_TEST);
    viewCreateMenu();
    viewSetVolume(-1, 1, -1, 1, -10, 10);
    viewSetPanFactor(1);
    glutReshapeFunc(viewReshape);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(viewSpecial);
    glutMotionFunc(viewMotion);
    glutMouseFunc(viewMouse);
    glutDisplayFunc(display);
    glutMainLoop();
    return 0;
}

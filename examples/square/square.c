/* A blue square on black in a wide window, in C99: the view kit keeps it
 * square however the window is shaped, and pans, turns and zooms it. */
#include <GL/glut.h>
#include <viewkit/view.h>

static void drawSquare(void)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPushMatrix();
    viewApplyMouseTransform();
    viewApplyKeyRotations();
    glColor3f(0, 0, 1);
    glRectf(-0.5f, -0.5f, 0.5f, 0.5f);
    glPopMatrix();
    glutSwapBuffers();
}

/* x, y, z and Escape are the kit's; a key it takes needs a redraw. */
static void onKey(unsigned char key, int x, int y)
{
    if (viewHandleKey(key, x, y)) glutPostRedisplay();
}

int main(int argc, char **argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(240, 160);
    glutCreateWindow("Square");
    viewSetVolume(-1, 1, -1, 1, -1, 1);
    viewSetPanFactor(1);
    viewCreateMenu();
    glutDisplayFunc(drawSquare);
    glutKeyboardFunc(onKey);
    glutMouseFunc(viewMouse);
    glutMotionFunc(viewMotion);
    glutSpecialFunc(viewSpecial);
    glutReshapeFunc(viewReshape);
    glutMainLoop();
    return 0;
}

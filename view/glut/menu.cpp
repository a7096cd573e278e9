// The right-button pop-up menu; its one entry quits.
#include "gl_headers.h"

#include <cstdlib>

#include "view.h"

static const int MENU_QUIT = 0;

void viewCreateMenu(void)
{
    glutCreateMenu(viewMenu);
    glutAddMenuEntry("Quitter", MENU_QUIT);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}

void viewMenu(int value)
{
    if (value == MENU_QUIT) exit(0);
}

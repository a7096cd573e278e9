// The window's X class, which desktops match against the menu entry's
// StartupWMClass (scene/desktop/org.example.cylcone.desktop) to show that
// entry's name and icon for the window.  GLUT sets no class of its own.
#include "scene.h"

#ifdef VIEWER_X11_CLASS
#include <GL/glx.h>
#include <X11/Xutil.h>
#endif

void setWindowClass(void)
{
#ifdef VIEWER_X11_CLASS
    // The window GLUT just made current; none when GLUT draws without X.
    Display *display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || !window) return;
    char name[] = "cylcone";
    char windowClass[] = WINDOW_CLASS;
    XClassHint hint = {name, windowClass};
    XSetClassHint(display, window, &hint);
#endif
}

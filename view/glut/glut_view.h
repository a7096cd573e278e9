// Inside the GLUT kit: the one core view its callbacks drive.
#ifndef VIEW_GLUT_VIEW_H
#define VIEW_GLUT_VIEW_H

#include "viewkit/core.h"

// Hidden from a shared kit's exports: it is not part of view.h.
ViewCore *glutView(void);

#endif

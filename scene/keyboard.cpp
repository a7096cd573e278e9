// ASCII keys: the view kit's first, then + and - for the facet count.
#include <gl_headers.h>

#include <climits>

#include "scene.h"
#include <view.h>

void keyboard(unsigned char key, int x, int y)
{
    if (viewHandleKey(key, x, y)) {
        glutPostRedisplay();
        return;
    }
    const int facets = facetCountValue();
    switch (key) {
    case '+':
        if (facets < INT_MAX) setFacetCount(facets + 1); // stays an int
        glutPostRedisplay();
        break;
    case '-':
        setFacetCount(facets - 1); // never below the minimum
        glutPostRedisplay();
        break;
    default: break;
    }
}

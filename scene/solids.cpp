// Cylinder and cone as immediate-mode quads and polygons with normals.
#include <gl_headers.h>

#include <cmath>
#include <cstdlib>

#include "scene.h"

// The ring is rebuilt on every call: four arrays of facets + 1 doubles,
// entry `facets` repeating entry 0 exactly so the last quad closes the ring.
struct Ring {
    int facets;
    double *x, *z;   // rim point
    double *cx, *sz; // side normal
};

static void freeRing(Ring *r)
{
    free(r->x);
    free(r->z);
    free(r->cx);
    free(r->sz);
}

// Returns false, holding nothing, when an allocation fails.
static bool buildRing(Ring *r, double radius, int facets)
{
    const int n = facets < MAX_FACETS ? facets : MAX_FACETS;
    const size_t count = static_cast<size_t>(n) + 1;
    r->facets = n;
    r->x = static_cast<double *>(calloc(count, sizeof(double)));
    r->z = static_cast<double *>(calloc(count, sizeof(double)));
    r->cx = static_cast<double *>(calloc(count, sizeof(double)));
    r->sz = static_cast<double *>(calloc(count, sizeof(double)));
    if (!r->x || !r->z || !r->cx || !r->sz) {
        freeRing(r);
        return false;
    }
    r->x[0] = r->x[n] = radius;
    r->z[0] = r->z[n] = 0.0;
    r->cx[0] = r->cx[n] = 1.0;
    r->sz[0] = r->sz[n] = 0.0;
    // 3.14159, not full pi: the ring has always been drawn with it.
    const double step = (3.14159 / n) * 2;
    for (int i = 1; i < n; i++) {
        const double theta = i * step;
        r->cx[i] = cos(theta);
        r->sz[i] = sin(theta);
        r->x[i] = radius * r->cx[i];
        r->z[i] = radius * r->sz[i];
    }
    return true;
}

// A polygon through the ring at height y, listed from +x towards +z.
static void drawDisc(const Ring *r, double y, float normalY)
{
    glBegin(GL_POLYGON);
    glNormal3f(0.0f, normalY, 0.0f);
    for (int i = 0; i < r->facets; i++)
        glVertex3d(r->x[i], y, r->z[i]);
    glEnd();
}

// One quad per facet between the top and bottom rims, with horizontal
// normals.  A cone passes a top rim of radius 0: both top corners meet at the
// apex.
static void drawSide(const Ring *r, double top, double bottom, bool apex)
{
    glBegin(GL_QUADS);
    for (int i = 0; i < r->facets; i++) {
        const int j = i + 1;
        glNormal3d(r->cx[i], 0.0, r->sz[i]);
        glVertex3d(apex ? 0.0 : r->x[i], top, apex ? 0.0 : r->z[i]);
        glNormal3d(r->cx[j], 0.0, r->sz[j]);
        glVertex3d(apex ? 0.0 : r->x[j], top, apex ? 0.0 : r->z[j]);
        glVertex3d(r->x[j], bottom, r->z[j]);
        glNormal3d(r->cx[i], 0.0, r->sz[i]);
        glVertex3d(r->x[i], bottom, r->z[i]);
    }
    glEnd();
}

void drawCylinder(double height, double radius, int facets)
{
    Ring r;
    if (facets < 1 || !buildRing(&r, radius, facets)) return; // skip this frame
    const double top = height * 0.5, bottom = height * -0.5;
    drawDisc(&r, top, 1.0f);
    drawDisc(&r, bottom, -1.0f);
    drawSide(&r, top, bottom, false);
    freeRing(&r);
}

void drawCone(double height, double radius, int facets)
{
    Ring r;
    if (facets < 1 || !buildRing(&r, radius, facets)) return; // skip this frame
    const double top = height * 0.5, bottom = height * -0.5;
    drawDisc(&r, bottom, -1.0f);
    drawSide(&r, top, bottom, true);
    freeRing(&r);
}

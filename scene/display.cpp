// The picture: a blue cylinder standing on the apex of a red cone.
#include <gl_headers.h>

#include "scene.h"
#include <view.h>

static const double CYLINDER_HEIGHT = 0.8, CYLINDER_RADIUS = 0.4;
static const double CONE_HEIGHT = 1.4, CONE_RADIUS = 0.4;
static const float SHININESS = 90.0f;

// Both materials are set in full before each solid, so neither leaks.
static void setMaterial(const float *diffuse)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, colorYellow());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, SHININESS);
}

// The whole frame is rebuilt from the view state and the facet count.
void display(void)
{
    glClearColor(0.5f, 0.5f, 0.5f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix(); // the model-view is the identity here
    viewApplyMouseTransform();
    viewApplyKeyRotations();

    setMaterial(colorBlue());
    glTranslatef(0.0f, 0.7f, 0.0f); // cylinder spans y 0.3 .. 1.1
    drawCylinder(CYLINDER_HEIGHT, CYLINDER_RADIUS, facetCountValue());

    setMaterial(colorRed());
    glTranslatef(0.0f, -1.1f, 0.0f); // cone centre at y -0.4, apex at 0.3
    drawCone(CONE_HEIGHT, CONE_RADIUS, facetCountValue());

    glPopMatrix();
    glFlush();
    glutSwapBuffers();
}

// The accumulated view as a model transform, multiplied onto the current matrix.
#include "gl_headers.h"

#include "view.h"

// Drag rotations sit outside the scale, so rotX always turns about the
// screen's x axis whatever the zoom.
void viewApplyMouseTransform(void)
{
    const ViewState *s = viewState();
    glTranslatef(s->panX, s->panY, 0.0f);
    glRotatef(s->rotX, 1.0f, 0.0f, 0.0f);
    glRotatef(s->rotY, 0.0f, 1.0f, 0.0f);
    glRotatef(s->rotZ, 0.0f, 0.0f, 1.0f);
    glScalef(s->scale, s->scale, s->scale);
}

// Key rotations act inside the scale, in the scene's own frame.
void viewApplyKeyRotations(void)
{
    const ViewState *s = viewState();
    glRotatef(s->keyRotX, 1.0f, 0.0f, 0.0f);
    glRotatef(s->keyRotY, 0.0f, 1.0f, 0.0f);
    glRotatef(s->keyRotZ, 0.0f, 0.0f, 1.0f);
}

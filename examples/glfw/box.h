/* A lit orange box on dark blue, drawn with shaders from a model-view and a
 * projection matrix: what the GLFW programs here show. */
#ifndef BOX_H
#define BOX_H

#ifdef __EMSCRIPTEN__
#define GLFW_INCLUDE_ES3
#else
#define GL_GLEXT_PROTOTYPES /* Mesa's libGL gives every GL 3.3 function */
#define GLFW_INCLUDE_GLEXT
#endif
#include <GLFW/glfw3.h>

/* What one GL context needs to draw the box. */
typedef struct Box {
    GLuint program, vertexArray;
    GLint modelviewAt, projectionAt;
} Box;

/* Shaders and the box's vertices in the current context; 0 if the shaders
 * did not build (the log is printed). */
int boxCreate(Box *box);
/* Clears a width x height framebuffer and draws the box with the matrices
 * (column-major, as the view kit gives them). */
void boxDraw(const Box *box, const float modelview[16], const float projection[16], int width, int height);
/* The same in part of the framebuffer, as glViewport takes it (x, y from
 * the bottom-left corner), leaving the rest as it is. */
void boxDrawIn(const Box *box, const float modelview[16], const float projection[16], int x, int y, int width,
               int height);

#endif

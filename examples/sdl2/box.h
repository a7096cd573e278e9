/* A lit orange box on dark blue, drawn with shaders (OpenGL 3.3 core) from
 * a model-view and a projection matrix: what the SDL2 programs here show.
 * One context serves every window of a program. */
#ifndef BOX_H
#define BOX_H

#define GL_GLEXT_PROTOTYPES /* Mesa's libGL gives every GL 3.3 function */
#include <SDL_opengl.h>

/* Shaders and the box's vertices in the current context; 0 if the shaders
 * did not build (the log is printed). */
int boxCreate(void);
/* Clears a width x height drawable and draws the box with the matrices
 * (column-major, as the view kit gives them). */
void boxDraw(const float modelview[16], const float projection[16], int width, int height);

#endif

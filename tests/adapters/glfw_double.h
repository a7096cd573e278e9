// A stand-in for the GLFW calls the GLFW adapter makes, linked in place of
// libglfw: windows are plain records whose sizes and cursor a test sets,
// callbacks are kept per window, and the test plays GLFW by calling the
// callback installed in a slot (nothing when the slot is empty).
#ifndef GLFW_DOUBLE_H
#define GLFW_DOUBLE_H

#include <GLFW/glfw3.h>

// A fresh window in one of a few fixed places, so that "destroying" one
// and creating another can reuse its address as a real allocator may.
GLFWwindow *gfwCreate(int slot, int width, int height, int bufferWidth, int bufferHeight);
// The window forgets everything, callbacks included, as if destroyed.
void gfwDestroy(GLFWwindow *window);

void gfwSetSizes(GLFWwindow *window, int width, int height, int bufferWidth, int bufferHeight);
int gfwShouldClose(GLFWwindow *window);

// GLFW delivering an event: the cursor moves first (as GLFW reports it),
// then the slot's callback runs.
void gfwCursor(GLFWwindow *window, double x, double y);
void gfwButton(GLFWwindow *window, int button, int action, int mods);
void gfwKey(GLFWwindow *window, int key, int action, int mods);
void gfwChar(GLFWwindow *window, unsigned int codepoint, int mods);
void gfwScroll(GLFWwindow *window, double yoffset);
// The sizes change, then the window, framebuffer and content-scale
// callbacks run as GLFW runs them; a content-scale change alone runs only
// its own.
void gfwResize(GLFWwindow *window, int width, int height, int bufferWidth, int bufferHeight);
void gfwRescale(GLFWwindow *window, int bufferWidth, int bufferHeight, float scale);

#endif

// Inside the GLFW adapter: what it keeps per attached window.
#ifndef VIEW_GLFW_ATTACHMENT_H
#define VIEW_GLFW_ATTACHMENT_H

#include <GLFW/glfw3.h>

#include "viewkit/core.h"

struct Attachment {
    GLFWwindow *window;
    ViewCore *view;
    int windowWidth, windowHeight; // screen coordinates
    int bufferWidth, bufferHeight; // framebuffer pixels
    double pointerX, pointerY;     // last cursor position, screen coordinates
    int buttonsHeld;               // bit per GLFW button
    int mods;                      // at the last key event, for characters that come without
    // The program's own callbacks, called after the kit's.
    GLFWmousebuttonfun prevButton;
    GLFWcursorposfun prevCursor;
    GLFWkeyfun prevKey;
#ifdef __EMSCRIPTEN__
    GLFWcharfun prevChar;
#else
    GLFWcharmodsfun prevChar;
#endif
    GLFWwindowsizefun prevWindowSize;
    GLFWframebuffersizefun prevBufferSize;
    Attachment *next;
};

// The attachment of window, or null.
Attachment *glfwAttachmentOf(GLFWwindow *window);

// The callbacks attach installs (events.cpp).
void viewGlfwOnButton(GLFWwindow *window, int button, int action, int mods);
void viewGlfwOnCursor(GLFWwindow *window, double x, double y);
void viewGlfwOnKey(GLFWwindow *window, int key, int scancode, int action, int mods);
#ifdef __EMSCRIPTEN__
void viewGlfwOnChar(GLFWwindow *window, unsigned int codepoint);
#else
void viewGlfwOnChar(GLFWwindow *window, unsigned int codepoint, int mods);
#endif
void viewGlfwOnWindowSize(GLFWwindow *window, int width, int height);
void viewGlfwOnBufferSize(GLFWwindow *window, int width, int height);

#endif

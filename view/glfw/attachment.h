// Inside the GLFW adapter: what it keeps per attached window.
#ifndef VIEW_GLFW_ATTACHMENT_H
#define VIEW_GLFW_ATTACHMENT_H

#include <GLFW/glfw3.h>

#include "viewkit/core.h"

// The character callback the kit installs: with modifiers on the desktop,
// since the plain one drops characters typed with Alt, which the kit binds
// as GLUT does.  The browser's GLFW has no such callback (it throws), and
// its plain one keeps Alt: the modifiers come from the last key event.
#ifdef __EMSCRIPTEN__
using GlfwCharFn = GLFWcharfun;
#else
using GlfwCharFn = GLFWcharmodsfun;
#endif

// Named for its adapter: the SDL2 adapter has an attachment of its own, and
// one C++ program may link both.
struct GlfwAttachment {
    GLFWwindow *window;
    ViewCore *view;
    double pointerX, pointerY;     // last cursor position, screen coordinates
    int windowWidth, windowHeight; // screen coordinates
    int bufferWidth, bufferHeight; // framebuffer pixels
    int buttonsHeld;               // bit per GLFW button
    int buttonsTaken;              // bit per button whose press the kit took
    int mods;                      // at the last key event, for characters that come without
    int lastTaken;                 // whether the kit took the last event
    int keepTaken;                 // events the kit took stop here
    // The program's own callbacks, called after the kit's.
    GLFWmousebuttonfun prevButton;
    GLFWcursorposfun prevCursor;
    GLFWkeyfun prevKey;
    GlfwCharFn prevChar;
    GLFWscrollfun prevScroll;
    GLFWwindowsizefun prevWindowSize;
    GLFWframebuffersizefun prevBufferSize;
#ifndef __EMSCRIPTEN__ // the browser's GLFW (3.2) has no content scale
    GLFWwindowcontentscalefun prevContentScale;
#endif
    GlfwAttachment *next;
};

// The attachment of window, or null.
GlfwAttachment *glfwAttachmentOf(GLFWwindow *window);

// The kit's part of each event (events.cpp): 1 when the kit took it.
int glfwGiveButton(GlfwAttachment *a, int button, int action, int mods);
int glfwGiveCursor(GlfwAttachment *a, double x, double y);
int glfwGiveKey(GlfwAttachment *a, int key, int action, int mods);
int glfwGiveChar(GlfwAttachment *a, unsigned int codepoint, int mods);
int glfwGiveScroll(GlfwAttachment *a, double yoffset);
// Reads the window's and framebuffer's sizes and gives the view both, as
// its size and density.
void glfwTakeSizes(GlfwAttachment *a);

// The callbacks attach installs (chain.cpp): the kit's part, then the
// program's own callback unless the kit kept the event.
void glfwChainButton(GLFWwindow *window, int button, int action, int mods);
void glfwChainCursor(GLFWwindow *window, double x, double y);
void glfwChainKey(GLFWwindow *window, int key, int scancode, int action, int mods);
#ifdef __EMSCRIPTEN__
void glfwChainChar(GLFWwindow *window, unsigned int codepoint);
#else
void glfwChainChar(GLFWwindow *window, unsigned int codepoint, int mods);
#endif
void glfwChainScroll(GLFWwindow *window, double xoffset, double yoffset);
void glfwChainWindowSize(GLFWwindow *window, int width, int height);
void glfwChainBufferSize(GLFWwindow *window, int width, int height);
#ifndef __EMSCRIPTEN__
void glfwChainContentScale(GLFWwindow *window, float xscale, float yscale);
#endif

#endif

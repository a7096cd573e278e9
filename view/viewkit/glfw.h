/* glfw.h - the view kit's adapter for GLFW 3.3 windows.
 *
 * Attaches a core view (<viewkit/core.h>) to a GLFW window: the window's
 * drags, keys and size then drive the view, and the program draws with
 * viewCoreModelview and viewCoreProjection.  CMake: find_package(ViewKit
 * COMPONENTS glfw), target ViewKit::glfw.  pkg-config: viewkit-glfw.
 *
 *   ViewCore *view = viewCoreCreate(&desc);
 *   viewGlfwAttach(window, view);
 *   while (!glfwWindowShouldClose(window)) { draw; glfwSwapBuffers(window); glfwWaitEvents(); }
 *   viewGlfwDetach(window); viewCoreDestroy(view);
 *
 * What it does:
 *   - installs the window's mouse-button, cursor-position, key, character
 *     (with modifiers), window-size and framebuffer-size callbacks, and
 *     calls the ones the program had set before, after its own: set yours
 *     first, then attach;
 *   - gives the core positions and sizes in framebuffer pixels (window
 *     coordinates scaled by framebuffer size / window size), so the pan
 *     follows the pointer on HiDPI screens too;
 *   - passes pointer motion only while a button is held, as GLUT does;
 *   - binds what the GLUT kit binds: Shift, Shift+Ctrl, Ctrl and Alt left
 *     drags; x X y Y z Z; the arrow and page keys alone, with Alt and with
 *     Ctrl; Shift+Enter; Escape sets the window's close flag
 *     (glfwWindowShouldClose), the host decides what that ends.
 *
 * What it does not do: exit, menus, GL calls, drawing or swapping; it never
 * takes the window's user pointer.  One view per window; a view may serve
 * one window only.  Call it from the thread that runs GLFW's events.
 */
#ifndef VIEWKIT_GLFW_H
#define VIEWKIT_GLFW_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

struct GLFWwindow;

/* Attaches view to window and hands it the window's current size.  A window
 * already attached gets the new view and keeps its callbacks.  1 on success,
 * 0 if memory ran out (nothing is changed then). */
VIEWKIT_API int viewGlfwAttach(struct GLFWwindow *window, ViewCore *view);
/* Puts back the callbacks the window had before (those the kit still holds)
 * and forgets the window; call it before glfwDestroyWindow.  The view is
 * the program's to destroy. */
VIEWKIT_API void viewGlfwDetach(struct GLFWwindow *window);

#ifdef __cplusplus
}
#endif
#endif

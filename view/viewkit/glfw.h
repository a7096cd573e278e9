/* glfw.h - the view kit's adapter for GLFW 3.3 windows.
 *
 * Attaches a core view (<viewkit/core.h>) to a GLFW window: the window's
 * drags, keys, wheel and size then drive the view, and the program draws
 * with viewCoreModelview and viewCoreProjection.  CMake:
 * find_package(ViewKit COMPONENTS glfw), target ViewKit::glfw.  pkg-config:
 * viewkit-glfw.
 *
 *   ViewCore *view = viewCoreCreate(&desc);
 *   viewGlfwAttach(window, view);
 *   while (!glfwWindowShouldClose(window)) {
 *       if (viewCoreTakeChanged(view)) { draw; glfwSwapBuffers(window); }
 *       glfwWaitEvents();
 *   }
 *   viewGlfwDetach(window); viewCoreDestroy(view);
 *
 * Redrawing on demand needs nothing from the adapter: viewCoreTakeChanged
 * on the view says whether the pose, the projection (a resize) or a request
 * changed since it was last asked.  Redraw on GLFW's refresh callback too.
 * With smooth motion or transitions (1.3), tick the view and sleep only as
 * long as it allows, drawing only while something changed or moves:
 *   while (!glfwWindowShouldClose(window)) {
 *       viewCoreTick(view, glfwGetTime() * 1000);
 *       if (viewCoreTakeChanged(view)) { draw; glfwSwapBuffers(window); }
 *       double wait = viewCoreNextTickMs(view, glfwGetTime() * 1000);
 *       if (wait < 0) glfwWaitEvents(); else glfwWaitEventsTimeout(wait / 1000);
 *   }
 *
 * What it does:
 *   - installs the window's mouse-button, cursor-position, key, character
 *     (with modifiers; the plain one in the browser), scroll, window-size,
 *     framebuffer-size and content-scale callbacks, and calls the ones the
 *     program had set before, after its own: set yours first, then attach.
 *     A callback you set after attaching replaces the kit's: from yours,
 *     call the forwarder of the same name below;
 *   - gives the core positions and sizes in framebuffer pixels (window
 *     coordinates scaled by framebuffer size / window size) and that ratio
 *     as the density (viewCoreResizeDensity), read again at every window
 *     size, framebuffer size and content scale change, so the pan follows
 *     the pointer and a drag turns as far on HiDPI screens too;
 *   - gives the core every mouse button under the core's numbers (GLFW's
 *     left 0, right 1 and middle 2 become the core's 0, 2 and 1; others
 *     keep theirs), so the plain scheme's right and middle drags work
 *     (viewCoreSetScheme); in the modifiers scheme, the default, only left
 *     drags are the view's, as in 1.2;
 *   - passes pointer motion only while a button is held, as GLUT does;
 *   - passes the wheel's vertical offset to viewCoreWheel, which zooms only
 *     once the program turns it on (viewCoreSetWheelZoom).  GLFW has no
 *     touch events: touch screens reach GLFW programs as the pointer;
 *   - binds what the view's bindings hold (viewCoreSetBindings: all at
 *     first, as the GLUT kit binds): Shift, Shift+Ctrl, Ctrl and Alt left
 *     drags; x X y Y z Z; the arrow and page keys alone, with Alt and with
 *     Ctrl; Shift+Enter; Escape.
 *   - Escape (when bound) sets the window's close flag once, on the Escape
 *     itself, and clears the view's quit request (viewCoreClearQuit): the
 *     host decides what the flag ends.  Since 1.2; before, the request stayed
 *     set, so that after a program had cancelled a close any later key set
 *     the flag again.
 *
 * What it does not do: exit, menus, GL calls, drawing or swapping; it never
 * takes the window's user pointer.  One view per window (give the view a
 * viewport with viewCoreSetViewport to share the window with other
 * drawing); a view may serve one window only.
 *
 * Threads: a view is for one thread at a time, and the adapter's list of
 * windows is shared by all of them.  GLFW runs its callbacks, and so the
 * kit's, on the thread that calls glfwPollEvents or glfwWaitEvents (the
 * main thread): call viewGlfwAttach and viewGlfwDetach there too.
 * Whatever else touches a view (per-frame settings such as
 * viewCoreSetVolume or viewCoreSetViewport, viewCoreTick,
 * viewCoreTakeChanged, the matrices) belongs on that same thread, or under
 * a lock of the program's that is held around the event processing too.
 * A program that draws on a render thread either reads the matrices on
 * the event thread and hands the copies over, or takes its lock around
 * both glfwPollEvents and the render thread's calls; calling the view from
 * both threads without one is a data race.
 */
#ifndef VIEWKIT_GLFW_H
#define VIEWKIT_GLFW_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

struct GLFWwindow;

/* Attaches view to window and hands it the window's current size.  1 on
 * success, 0 for a NULL window (since 1.3; GLFW itself would stop the
 * program) or if memory ran out (nothing is changed then).
 * Attaching again is a fresh attach (since 1.2): the kit's callbacks go in
 * again where the program has replaced them, and the program's are chained
 * to; a window destroyed without viewGlfwDetach and a new one created at
 * its address are told apart by that too, so the new one gets its input. */
VIEWKIT_API int viewGlfwAttach(struct GLFWwindow *window, ViewCore *view);
/* Puts back the callbacks the window had before attaching, keeps any the
 * program has set since, and forgets the window; call it before
 * glfwDestroyWindow, never after.  The view is the program's to destroy. */
VIEWKIT_API void viewGlfwDetach(struct GLFWwindow *window);

/* ---- since 1.2 ---- */

/* Whether the kit took the window's last event (a binding acted on it):
 * readable in the program's chained callback, and after calling a
 * forwarder.  Size events are never taken.  0 for a window not attached. */
VIEWKIT_API int viewGlfwLastEventTaken(struct GLFWwindow *window);
/* keep 1: events the kit took stop there and the program's chained
 * callbacks do not hear them (shared keys act once); 0, as at attaching:
 * every event reaches them.  A button release whose press the kit took
 * counts as taken.  1 on success, 0 if the window is not attached. */
VIEWKIT_API int viewGlfwSetKeepTaken(struct GLFWwindow *window, int keep);

/* Forwarders, for callbacks a program sets after attaching: each gives the
 * event to the window's view and calls no other callback.  Call them from
 * yours with GLFW's arguments, then ask viewGlfwLastEventTaken. */
VIEWKIT_API void viewGlfwMouseButtonCallback(struct GLFWwindow *window, int button, int action, int mods);
VIEWKIT_API void viewGlfwCursorPosCallback(struct GLFWwindow *window, double x, double y);
VIEWKIT_API void viewGlfwKeyCallback(struct GLFWwindow *window, int key, int scancode, int action, int mods);
/* For a glfwSetCharCallback of the program's: the modifiers are those of
 * the last key event. */
VIEWKIT_API void viewGlfwCharCallback(struct GLFWwindow *window, unsigned int codepoint);
#ifndef __EMSCRIPTEN__
/* The kit takes characters from glfwSetCharModsCallback: a character
 * callback (glfwSetCharCallback) of the program's leaves it in place. */
VIEWKIT_API void viewGlfwCharModsCallback(struct GLFWwindow *window, unsigned int codepoint, int mods);
#endif
VIEWKIT_API void viewGlfwScrollCallback(struct GLFWwindow *window, double xoffset, double yoffset);
VIEWKIT_API void viewGlfwWindowSizeCallback(struct GLFWwindow *window, int width, int height);
VIEWKIT_API void viewGlfwFramebufferSizeCallback(struct GLFWwindow *window, int width, int height);
VIEWKIT_API void viewGlfwWindowContentScaleCallback(struct GLFWwindow *window, float xscale, float yscale);

#ifdef __cplusplus
}
#endif
#endif

/* sdl2.h - the view kit's adapter for SDL2 windows.
 *
 * Attaches a core view (<viewkit/core.h>) to an SDL window; the program
 * keeps its own event loop and hands each event to viewSdl2HandleEvent,
 * which gives it to the view of the window it belongs to.  CMake:
 * find_package(ViewKit COMPONENTS sdl2), target ViewKit::sdl2.  pkg-config:
 * viewkit-sdl2.
 *
 *   ViewCore *view = viewCoreCreate(&desc);
 *   viewSdl2Attach(window, view);
 *   while (running && SDL_WaitEvent(&e)) {
 *       if (e.type == SDL_QUIT) running = 0;
 *       if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) running = 0;
 *       if (viewSdl2HandleEvent(&e)) continue;    the kit took it
 *       your own handling
 *       if (viewCoreTakeChanged(view)) { draw; SDL_GL_SwapWindow(window); }
 *   }
 *   viewSdl2Detach(window); viewCoreDestroy(view);
 *
 * Redrawing on demand needs nothing from the adapter: viewCoreTakeChanged
 * on the view says whether the pose, the projection (a resize) or a request
 * changed since it was last asked.  Redraw on SDL_WINDOWEVENT_EXPOSED too.
 *
 * What it does:
 *   - gives the core positions and sizes in drawable pixels (window
 *     coordinates scaled by SDL_GL_GetDrawableSize / SDL_GetWindowSize) and
 *     that ratio as the density (viewCoreResizeDensity), read again at
 *     every window and display event, so the pan follows the pointer and a
 *     drag turns as far on HiDPI screens too, and a move to a denser
 *     display that keeps the window's size is seen;
 *   - passes pointer motion only while a button is held, as GLUT does;
 *   - passes the wheel to viewCoreWheel, which zooms only once the program
 *     turns it on (viewCoreSetWheelZoom);
 *   - passes SDL_FINGERDOWN, _MOTION and _UP to viewCoreTouch (at the
 *     finger's place in drawable pixels, with SDL's millisecond
 *     timestamps), which takes them only once the program turns touch on
 *     (viewCoreSetTouch); the mouse events SDL makes from fingers the view
 *     took are then skipped.  For the long press, call viewCoreTick(view,
 *     SDL_GetTicks()) from a loop that waits with SDL_WaitEventTimeout;
 *   - binds what the view's bindings hold (viewCoreSetBindings: all at
 *     first, as the GLUT kit binds): Shift, Shift+Ctrl, Ctrl and Alt left
 *     drags; x X y Y z Z (from SDL_TEXTINPUT, so the keyboard layout is
 *     honoured); the arrow and page keys alone, with Alt and with Ctrl;
 *     Shift+Enter; Escape;
 *   - Escape (when bound) pushes an SDL_WINDOWEVENT_CLOSE for the window
 *     that saw it, as the window manager's close button does, and clears
 *     the view's quit request (viewCoreClearQuit): the host decides what
 *     that close ends.  Since 1.2; before, Escape pushed SDL_QUIT, which
 *     ended a program's every window, and the request stayed set.  A
 *     program that watched only SDL_QUIT must watch the close event too;
 *   - a modifier key's own event counts the modifiers held before it, as X
 *     and GLUT report them.
 *
 * What it does not do: exit, menus, GL calls, drawing, swapping, or filter
 * events: the program still sees every event, and decides by the result
 * what to skip.  One view per window (give the view a viewport with
 * viewCoreSetViewport to share the window with other drawing); a view may
 * serve one window only.  Call it from the thread that runs SDL's events.
 */
#ifndef VIEWKIT_SDL2_H
#define VIEWKIT_SDL2_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

struct SDL_Window;
union SDL_Event;

/* Attaches view to window and hands it the window's current drawable size.
 * Attaching a window already attached starts afresh with the new view.  1
 * on success, 0 if memory ran out or window is not a window (nothing is
 * changed then). */
VIEWKIT_API int viewSdl2Attach(struct SDL_Window *window, ViewCore *view);
/* Forgets the window; call it before SDL_DestroyWindow.  The view is the
 * program's to destroy.  A window destroyed without it is never touched
 * again (SDL does not reuse window ids); its entry stays until the end. */
VIEWKIT_API void viewSdl2Detach(struct SDL_Window *window);
/* Gives one event to the view of its window.  1 when the kit took it (a
 * binding acted on it: skip it then, if you like); 0 for events it only
 * watched (sizes, window and display events, key releases), events that
 * are not the kit's, events of other windows and of no window.
 * Since 1.2; before, it returned 1 for size changes and whenever the view
 * wanted a redraw: ask viewCoreTakeChanged for that now. */
VIEWKIT_API int viewSdl2HandleEvent(const union SDL_Event *event);

#ifdef __cplusplus
}
#endif
#endif

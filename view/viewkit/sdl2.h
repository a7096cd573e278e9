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
 *   while (running) {
 *       if (viewCoreTakeChanged(view)) { draw; SDL_GL_SwapWindow(window); }
 *       if (!SDL_WaitEvent(&e)) break;
 *       if (e.type == SDL_QUIT) running = 0;      the close button, or Escape, on the last window
 *       if (viewSdl2HandleEvent(&e)) continue;    the kit took it: the view has done all of it
 *       your own handling of what the kit did not take
 *   }
 *   viewSdl2Detach(window); viewCoreDestroy(view);
 *
 * With smooth motion or touch (1.3), tick the view and sleep only as long
 * as it allows, drawing only while something changed or moves:
 *   while (running) {
 *       viewCoreTick(view, SDL_GetTicks());
 *       if (viewCoreTakeChanged(view)) { draw; SDL_GL_SwapWindow(window); }
 *       double wait = viewCoreNextTickMs(view, SDL_GetTicks());   -1: until input
 *       if (!SDL_WaitEventTimeout(&e, wait < 0 ? -1 : (int)wait)) continue;
 *       ... each event as above, then SDL_PollEvent for the rest
 *   }
 * (SDL_WaitEventTimeout with -1 waits for an event, as SDL_WaitEvent does.)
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
 *   - gives the core every mouse button under the core's numbers (left 0,
 *     middle 1, right 2, the side buttons 3 and 4), so the plain scheme's
 *     right and middle drags work (viewCoreSetScheme); in the modifiers
 *     scheme, the default, only left drags are the view's, as in 1.2;
 *   - passes pointer motion only while a button is held, as GLUT does;
 *   - passes the wheel to viewCoreWheel, which zooms only once the program
 *     turns it on (viewCoreSetWheelZoom);
 *   - passes SDL_FINGERDOWN, _MOTION and _UP to viewCoreTouch (at the
 *     finger's place in drawable pixels, with SDL's millisecond
 *     timestamps), which takes them only once the program turns touch on
 *     (viewCoreSetTouch); while the view takes touch, the mouse events SDL
 *     makes from fingers are skipped (SDL sends them before the finger's
 *     own).  The fingers and the long press are the view's to keep
 *     (viewCoreFingers, viewCoreHoldPending): the adapter keeps no gesture
 *     of its own, so attaching another view starts with none.  For the long
 *     press, call viewCoreTick(view, SDL_GetTicks()) from a loop that waits
 *     with SDL_WaitEventTimeout as above;
 *   - binds what the view's bindings hold (viewCoreSetBindings: all at
 *     first, as the GLUT kit binds): Shift, Shift+Ctrl, Ctrl and Alt left
 *     drags; x X y Y z Z (from SDL_TEXTINPUT, so the keyboard layout is
 *     honoured); the arrow and page keys alone, with Alt and with Ctrl;
 *     Shift+Enter; Escape;
 *   - Escape (when bound) ends a program exactly as the window's close
 *     button does: it pushes an SDL_WINDOWEVENT_CLOSE for the window that
 *     saw it and, when that is SDL's only window and
 *     SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE is not "0" (SDL's default), an
 *     SDL_QUIT after it, as SDL itself adds for the close button; then it
 *     clears the view's quit request (viewCoreClearQuit).  (SDL2 lists its
 *     windows to no one: "only window" means no other window found among
 *     the ids SDL numbers its windows with, up to past the highest shown
 *     so far.)  With two windows it closes only its own.  The Escape key event itself is taken
 *     (viewSdl2HandleEvent returns 1): skip it, and the close event and
 *     SDL_QUIT, which are not taken, come through the loop next.  A program
 *     that keeps Escape for itself turns VIEW_BIND_ESCAPE off: the key is
 *     then not taken and nothing is pushed.  Since 1.3; in 1.2 the close
 *     event came alone, so a program that watched only SDL_QUIT never
 *     ended on Escape; in 1.1 Escape pushed SDL_QUIT for every window;
 *   - a modifier key's own event counts the modifiers held before it, as X
 *     and GLUT report them.
 *
 * What it does not do: exit, menus, GL calls, drawing, swapping, or filter
 * events: the program still sees every event, and decides by the result
 * what to skip.  One view per window (give the view a viewport with
 * viewCoreSetViewport to share the window with other drawing); a view may
 * serve one window only.
 *
 * Threads: a view is for one thread at a time, and the adapter's list of
 * windows is shared by all of them.  Call viewSdl2Attach, viewSdl2Detach
 * and viewSdl2HandleEvent on the thread that runs SDL's events.  Whatever
 * else touches a view (per-frame settings such as viewCoreSetVolume or
 * viewCoreSetViewport, viewCoreTick, viewCoreTakeChanged, the matrices)
 * belongs on that same thread, or under a lock of the program's that its
 * event handling holds too.  A program that draws on a render thread
 * either reads the matrices on the event thread and hands the copies over,
 * or takes its lock around both viewSdl2HandleEvent and the render
 * thread's calls; calling the view from both threads without one is a data
 * race.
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
 * binding acted on it, Escape included: skip it then, if you like); 0 for
 * events it only watched (sizes, window and display events, key releases),
 * events that are not the kit's, events of other windows and of no window,
 * and the events it pushed itself (Escape's close event and SDL_QUIT).  A
 * button release whose press the kit took counts as taken.
 * Since 1.2; before, it returned 1 for size changes and whenever the view
 * wanted a redraw: ask viewCoreTakeChanged for that now. */
VIEWKIT_API int viewSdl2HandleEvent(const union SDL_Event *event);

#ifdef __cplusplus
}
#endif
#endif
